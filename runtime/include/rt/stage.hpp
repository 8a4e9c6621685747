#pragma once
// The stage: 800 by 480 units, 25 ticks a second, the root of the display tree, and the
// owner of the run's services. See tick_order.md beside the sources for what one tick does.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rt/bitmap.hpp"
#include "rt/class_registry.hpp"
#include "rt/container.hpp"
#include "rt/services.hpp"

namespace rt {

class Store;
class ModuleLoader;
class Tweens;
class Timers;
class Clip;
class ScratchFolder;

struct Services {
  std::unique_ptr<SoundSystem> sound;
  std::unique_ptr<DialogService> dialogs;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<PhotoRoll> photos;
  std::unique_ptr<Store> store;
  Random random;
  Clock clock;

  Services();
  ~Services();
  Services(Services&&) noexcept;
  Services& operator=(Services&&) noexcept;
};

// The application object: activation, the keys, exit, keep-awake.
class Application : public EventDispatcher {
 public:
  bool keepAwake = false;
  std::string cpuArchitecture = "x86_64";
  void exit(int code = 0) {
    exitRequested_ = true;
    exitCode_ = code;
  }
  bool exitRequested() const { return exitRequested_; }
  int exitCode() const { return exitCode_; }

 private:
  bool exitRequested_ = false;
  int exitCode_ = 0;
};

class Stage : public Container {
 public:
  static constexpr double WIDTH = 800;
  static constexpr double HEIGHT = 480;
  static constexpr int FPS = 25;
  static constexpr double SECONDS_PER_TICK = 1.0 / FPS;

  // Services left empty are filled with test back ends (recorders, no dialogs).
  explicit Stage(Services services = {});
  ~Stage() override;

  // The stage of this run: the one ticking, else the newest alive; nullptr when none is. Never
  // a destroyed one, whatever order stages are destroyed in.
  static Stage* current();

  Services& services() { return services_; }
  ClassRegistry& classes() { return classes_; }
  Application& application() { return application_; }
  Tweens& tweens() { return *tweens_; }
  Timers& timers() { return *timers_; }
  void setModuleLoader(std::unique_ptr<ModuleLoader> loader);
  ModuleLoader* moduleLoader() { return loader_.get(); }

  // ---- Input: queued, dispatched at the start of the next tick (stage units) ----
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void keyDown(int keyCode);
  void activate();
  void deactivate();
  // An announced turn of the device: cancellable orientation-changing, then the change.
  void turnTo(Orientation after);
  // Any callback to run in the next tick's event phase (dialog answers, module files).
  void post(std::function<void()> fn);

  // ---- The tick ----
  void tick();
  std::uint64_t frameCount() const { return frames_; }
  double seconds() const { return double(frames_) * SECONDS_PER_TICK; }

  // ---- Objects ----
  // Keeps a removed object alive until the end of the tick (or the next collect()).
  void release(std::shared_ptr<DisplayObject> o);
  // Frees what was released. Asked for during a tick, it waits for the tick's end: code of
  // a released object may still be running further up the stack.
  void collect();
  void setDragged(DisplayObject* o, Point offset, std::optional<Rect> bounds);
  DisplayObject* dragged() const { return dragged_.lock().get(); }

  // ---- Queries ----
  // The object a press at this stage point would reach.
  std::shared_ptr<DisplayObject> targetAt(Point p) const;
  // Where the pointer last was at a point that is a number.
  Point pointer() const { return pointer_; }
  bool buttonDown() const { return buttonDown_; }
  Orientation orientation() const { return orientation_; }
  void setOrientation(Orientation o) { orientation_ = o; }
  // Errors raised by handlers and frame actions during ticks: reported on stderr and kept
  // here, so that one faulty handler never stops the game.
  const std::vector<std::string>& errors() const { return errors_; }
  void clearErrors() { errors_.clear(); }
  // Takes off the first error that contains `text`; false when none does. For a run that
  // expects one error at a given step (a module file not built yet).
  bool takeError(std::string_view text);
  // Runs fn, reporting (not propagating) what it throws.
  void guarded(const char* where, const std::function<void()>& fn);

  // Drawing into 800 by 480 pixels; set by the drawing layer.
  std::function<BitmapData(const DisplayObject&)> drawToBitmap;

 private:
  struct Queued {
    enum class Kind { Down, Move, Up, Key, Activate, Deactivate, Turn, Call };
    explicit Queued(Kind kind, Point p = {}, int key = 0,
                    Orientation orientation = Orientation::Unknown, std::function<void()> fn = {})
        : kind(kind), p(p), key(key), orientation(orientation), fn(std::move(fn)) {}
    Kind kind;
    Point p;
    int key;
    Orientation orientation;
    std::function<void()> fn;
  };
  void dispatchQueued(Queued& q);
  void pointerEvent(const char* type, const std::shared_ptr<DisplayObject>& target, Point p);
  void bubble(Event& e, const std::shared_ptr<DisplayObject>& target);
  void keyEvent(int keyCode);
  void swipe(int offsetX, const std::shared_ptr<DisplayObject>& target);
  // Over and out for the object now under the pointer.
  void updateOver(Point p, const std::shared_ptr<DisplayObject>& now);
  // guarded(), for the tick's walks: without a std::function made for every object.
  template <class F>
  void guard(const char* where, F&& fn);
  void report(const char* where, const std::exception& e);
  void dispatchEnterFrame();
  void advanceClips();
  void runFrameActions();
  // Whether an object a walk found on this stage is still on it: certainly so while no parent
  // has changed since `found` (parentChanges() then), without the climb to the stage.
  bool stillOnStage(const DisplayObject& o, std::uint64_t found) const {
    return parentChanges() == found || o.stage() == this;
  }
  // Depth first, parents before children: f(o), then each child o had once f returned that is
  // still o's child when its turn comes, for a container that `enters` then (by default,
  // every one). f may change the tree.
  template <class F, class Enters>
  void forEachOnStage(DisplayObject& o, F&& f, Enters&& enters);
  template <class F>
  void forEachOnStage(DisplayObject& o, F&& f) {
    forEachOnStage(o, f, [](const Container&) { return true; });
  }
  void followDrag(Point p);
  // The pointer and what it drags move to a point that is a number; another leaves them.
  void movePointer(Point p);

  Services services_;
  ClassRegistry classes_;
  Application application_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<ModuleLoader> loader_;
  std::deque<Queued> queue_;
  std::vector<std::shared_ptr<DisplayObject>> releasePool_;
  // The walks' own stack of children as they stood when their parent was reached, and the
  // clips that play, kept from tick to tick. Plain pointers: what leaves the tree during the
  // tick waits in releasePool_ until the tick ends.
  std::vector<DisplayObject*> walk_;
  std::vector<Clip*> playing_;
  // Container::treeChanges() when the walk that found playing_ began, if nothing changed
  // during that walk: while it still is, the tick moves the same clips without a walk.
  std::optional<std::uint64_t> playingFoundAt_;
  std::uint64_t frames_ = 0;
  bool ticking_ = false;
  Point pointer_;
  bool buttonDown_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> dragged_;
  Point dragOffset_;
  std::optional<Rect> dragBounds_;
  Point swipeStart_;
  std::uint64_t swipeStartFrame_ = 0;
  Orientation orientation_ = Orientation::Default;
  std::vector<std::string> errors_;
  std::unique_ptr<ScratchFolder> scratch_;  // where the test back ends write
};

}  // namespace rt
