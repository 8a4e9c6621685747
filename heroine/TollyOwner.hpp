#pragma once
// How a pose clip reaches the screen that shows Tolly's figure.
//
// A pose clip's parent is its figure (a Tolly_Dressup), the figure's parent is the screen.
// A screen that shows a figure derives from the owner class of its kind, next to its display
// class:
//
//   class Step_GamePlay : public rt::Clip, public FloorTollyOwner { ... };          // the floor
//   class Dressup_GamePlay : public rt::Clip, public DressupTollyOwner { ... };     // the dress-up
//   class UpgradeScreen_GamePlay : public rt::Clip, public UpgradeTollyOwner { ... };
//
// A pose clip asks for the owner class a step names (ownerAs<FloorTollyOwner>(2) and so on):
// a figure shown by a screen of another kind, a figure without a screen and a pose clip that
// its figure has let go of (the figure moved on, or was freed) call nothing.
//
// The floor's props that the poses put back (phone, tollytable, mobile, Dmobile, letterpad,
// juice, coffeemachine) are found by instance name through floorProp(), so the figure needs
// none of the floor's own headers.

#include <memory>
#include <string>
#include <string_view>

#include "rt/container.hpp"

// What every screen that shows a figure answers.
class TollyOwner {
 public:
  virtual ~TollyOwner() = default;
  // A pose that ends by itself is over; the screen moves the figure on, as a rule to "normal".
  virtual void afterExp() = 0;
};

// The waiting room's floor.
class FloorTollyOwner : public TollyOwner {
 public:
  virtual void afterWelcome() = 0;
  virtual void afterEat() = 0;      // once per pass of the eating pose
  virtual void afterLookpet() = 0;  // once per pass of the shocked look
  virtual void afterNo() = 0;
  virtual void afterThanks() = 0;
  virtual void afterHurray() = 0;  // once per pass of the cheer
  virtual void afterLaugh() = 0;   // once per pass of the laugh
  // Plays the sound of a cue word ("eat", "delicious", "petwrong", "write", "drink", "yummy",
  // "hi", "thanks").
  virtual void playEffects(const std::string& cue) = 0;

  // A prop of the floor by its instance name, or none. By default a child of the screen.
  virtual std::shared_ptr<rt::DisplayObject> floorProp(std::string_view name) const {
    auto* screen = dynamic_cast<const rt::Container*>(this);
    return screen ? screen->getChildByName(name) : nullptr;
  }

  // Passes of the eating pose, counted by the floor: 0 on the first pass, 1 on the second.
  int eatCount = 0;
};

// The dress-up screen.
class DressupTollyOwner : public TollyOwner {
 public:
  virtual void afterThanks() = 0;
  virtual void afterLaugh() = 0;
  virtual void playRandomHappySound() = 0;
  // Plays the sound of a cue word ("thanks", "comeon", "hurryup", "scissor", ...).
  virtual void playEffects(const std::string& cue) = 0;

  // A snapshot is shown: the tool poses are silent meanwhile.
  bool isImage = false;
};

// The upgrade screen.
class UpgradeTollyOwner : public TollyOwner {};
