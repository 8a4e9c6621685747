#pragma once
// Events: the per-frame event, pointer, keys, swipes, activation and anything else the game sends.

#include <memory>
#include <string>

namespace rt {

class DisplayObject;

class Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* COMPLETE = "complete";

  explicit Event(std::string type, bool bubbles = false)
      : type(std::move(type)), bubbles(bubbles) {}
  virtual ~Event() = default;

  std::string type;
  bool bubbles;
  // The object the event happened to, and the one whose listeners run now.
  std::shared_ptr<DisplayObject> target;
  std::shared_ptr<DisplayObject> currentTarget;

  void stopPropagation() { propagationStopped_ = true; }
  bool propagationStopped() const { return propagationStopped_; }
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

 private:
  bool propagationStopped_ = false;
  bool defaultPrevented_ = false;
};

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";

  MouseEvent(std::string type, double stageX, double stageY, bool buttonDown)
      : Event(std::move(type), true), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}
  double stageX;
  double stageY;
  bool buttonDown;
  // The point in the current target's own space.
  double localX() const;
  double localY() const;
};

// Key codes follow the platform's usual numbering for the keys the game cares about.
namespace Key {
constexpr int BACKSPACE = 8;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int BACK = 0x01000016;  // the device's back key
}  // namespace Key

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  explicit KeyboardEvent(int keyCode) : Event(KEY_DOWN, false), keyCode(keyCode) {}
  int keyCode;
  bool isBack() const {
    return keyCode == Key::BACK || keyCode == Key::ESCAPE || keyCode == Key::BACKSPACE;
  }
};

// A horizontal swipe: offsetX is 1 (finger moved right) or -1 (finger moved left).
class SwipeEvent : public Event {
 public:
  static constexpr const char* SWIPE = "swipe";
  explicit SwipeEvent(int offsetX) : Event(SWIPE, false), offsetX(offsetX) {}
  int offsetX;
};

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

class OrientationEvent : public Event {
 public:
  static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
  static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
  OrientationEvent(std::string type, Orientation before, Orientation after)
      : Event(std::move(type), false), beforeOrientation(before), afterOrientation(after) {}
  Orientation beforeOrientation;
  Orientation afterOrientation;
};

}  // namespace rt
