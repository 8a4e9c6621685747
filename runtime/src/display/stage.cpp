#include "rt/stage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "rt/clip.hpp"
#include "rt/module_loader.hpp"
#include "rt/scratch_folder.hpp"
#include "rt/simple_button.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/store.hpp"
#include "rt/test_services.hpp"
#include "rt/timer.hpp"
#include "rt/tween.hpp"

namespace rt {

namespace {
Stage* currentStage = nullptr;
// Every stage alive, oldest first: when the current one goes, the newest left takes its place,
// whatever order stages are destroyed in.
std::vector<Stage*>& liveStages() {
  static std::vector<Stage*> stages;
  return stages;
}
bool isLive(const Stage* s) {
  const auto& all = liveStages();
  return std::find(all.begin(), all.end(), s) != all.end();
}

// A swipe is a quick, mostly horizontal drag.
constexpr double kSwipeMinDistance = 60;
constexpr std::uint64_t kSwipeMaxTicks = 15;

// The deepest visible object under the point that takes the pointer.
std::shared_ptr<DisplayObject> findTarget(const std::shared_ptr<DisplayObject>& o, Point p,
                                          bool& anyShape) {
  anyShape = false;
  if (!o->visible || o->isMask()) return nullptr;
  if (auto m = o->mask(); m && !m->hitTestPoint(p.x, p.y, true)) return nullptr;
  if (o->isContainer()) {
    auto& c = static_cast<const Container&>(*o);
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      bool childShape = false;
      auto hit = findTarget(*it, p, childShape);
      if (childShape) anyShape = true;
      if (!c.mouseChildren && childShape) return o->mouseEnabled ? o : nullptr;
      if (hit) return hit;
    }
  }
  if (o->ownShapeAt(p)) {
    anyShape = true;
    return o->mouseEnabled ? o : nullptr;
  }
  return nullptr;
}

void setButtonState(const std::shared_ptr<DisplayObject>& o, SimpleButton::State s) {
  if (auto b = std::dynamic_pointer_cast<SimpleButton>(o)) b->state = s;
}
}  // namespace

template <class F, class Enters>
void Stage::forEachOnStage(DisplayObject& o, F&& f, Enters&& enters) {
  f(o);
  if (!o.isContainer() || !enters(static_cast<const Container&>(o))) return;
  const auto& kids = static_cast<Container&>(o).children();
  if (kids.empty()) return;
  // The children as they are now, on the walk's stack: f may change the tree, and the walks
  // below push their own children on top (by index, as the stack may grow meanwhile).
  std::size_t first = walk_.size();
  for (const auto& c : kids) walk_.push_back(c.get());
  std::size_t end = walk_.size();
  // Two ahead: a leaf takes the walk less time than a trip to memory.
  for (std::size_t i = first; i < end && i < first + 2; ++i) walk_[i]->prefetchForWalk();
  for (std::size_t i = first; i < end; ++i) {
    if (i + 2 < end) walk_[i + 2]->prefetchForWalk();
    DisplayObject* c = walk_[i];
    if (c->parent() == &o) forEachOnStage(*c, f, enters);
  }
  walk_.resize(first);
}

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

Stage::Stage(Services services)
    : services_(std::move(services)),
      tweens_(std::make_unique<Tweens>()),
      timers_(std::make_unique<Timers>()) {
  displayKind_ = DisplayKind::Stage;
  name = "stage";
  liveStages().push_back(this);
  currentStage = this;
  if (!services_.sound) services_.sound = std::make_unique<SoundRecorder>();
  // Whatever the caller left empty gets its test back end. The ones that write (store,
  // photos) write under a scratch folder of this stage's own that goes with it; a run that
  // brings its own makes none.
  if (!services_.store || !services_.photos)
    scratch_ = std::make_unique<ScratchFolder>(STAGE_SCRATCH_PREFIX);
  fillMissingServices(
      services_, [this](std::function<void()> fn) { post(std::move(fn)); },
      scratch_ ? scratch_->path() : std::filesystem::path{});
}

Stage::~Stage() {
  // Children go first, while the services they may still use exist.
  for (auto& c : rawChildren()) c->parent_ = nullptr;
  rawChildren().clear();
  releasePool_.clear();
  loader_.reset();
  services_ = Services{};
  scratch_.reset();
  std::erase(liveStages(), this);
  if (currentStage == this) currentStage = liveStages().empty() ? nullptr : liveStages().back();
}

Stage* Stage::current() { return currentStage; }

void Stage::setModuleLoader(std::unique_ptr<ModuleLoader> loader) { loader_ = std::move(loader); }

void Stage::pointerDown(double x, double y) {
  queue_.emplace_back(Queued::Kind::Down, Point{x, y});
}
void Stage::pointerMove(double x, double y) {
  queue_.emplace_back(Queued::Kind::Move, Point{x, y});
}
void Stage::pointerUp(double x, double y) { queue_.emplace_back(Queued::Kind::Up, Point{x, y}); }
void Stage::keyDown(int keyCode) { queue_.emplace_back(Queued::Kind::Key, Point{}, keyCode); }
void Stage::activate() { queue_.emplace_back(Queued::Kind::Activate); }
void Stage::deactivate() { queue_.emplace_back(Queued::Kind::Deactivate); }
void Stage::turnTo(Orientation after) {
  queue_.emplace_back(Queued::Kind::Turn, Point{}, 0, after);
}
void Stage::post(std::function<void()> fn) {
  queue_.emplace_back(Queued::Kind::Call, Point{}, 0, Orientation::Unknown, std::move(fn));
}

bool Stage::takeError(std::string_view text) {
  auto it = std::find_if(errors_.begin(), errors_.end(), [text](const std::string& e) {
    return e.find(text) != std::string::npos;
  });
  if (it == errors_.end()) return false;
  errors_.erase(it);
  return true;
}

template <class F>
void Stage::guard(const char* where, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    report(where, e);
  }
}

void Stage::report(const char* where, const std::exception& e) {
  std::string msg = std::string(where) + ": " + e.what();
  std::fprintf(stderr, "error in %s\n", msg.c_str());
  errors_.push_back(std::move(msg));
}

void Stage::guarded(const char* where, const std::function<void()>& fn) { guard(where, fn); }

void Stage::release(std::shared_ptr<DisplayObject> o) {
  if (o) releasePool_.push_back(std::move(o));
}

void Stage::collect() {
  if (ticking_) return;
  // Freeing an object can release others; keep going until nothing is left.
  while (!releasePool_.empty()) {
    auto pool = std::move(releasePool_);
    releasePool_.clear();
    pool.clear();
  }
}

void Stage::setDragged(DisplayObject* o, Point offset, std::optional<Rect> bounds) {
  dragged_ = o ? o->weak_from_this() : std::weak_ptr<DisplayObject>{};
  dragOffset_ = offset;
  dragBounds_ = bounds;
  if (o) followDrag(pointer_);
}

void Stage::followDrag(Point p) {
  auto d = dragged_.lock();
  if (!d) return;
  Point local = d->parent() ? d->parent()->globalToLocal(p) : p;
  double nx = local.x - dragOffset_.x, ny = local.y - dragOffset_.y;
  if (dragBounds_) {
    nx = std::clamp(nx, dragBounds_->left(), dragBounds_->right());
    ny = std::clamp(ny, dragBounds_->top(), dragBounds_->bottom());
  }
  d->x = nx;
  d->y = ny;
}

void Stage::movePointer(Point p) {
  if (!isFinite(p)) return;
  pointer_ = p;
  followDrag(p);
}

std::shared_ptr<DisplayObject> Stage::targetAt(Point p) const {
  bool anyShape = false;
  auto me = std::const_pointer_cast<DisplayObject>(self());
  if (!me) return nullptr;
  auto t = findTarget(me, p, anyShape);
  return t ? t : me;
}

void Stage::bubble(Event& e, const std::shared_ptr<DisplayObject>& target) {
  e.target = target;
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = target.get(); o; o = o->parent()) {
    if (auto s = o->self()) chain.push_back(std::move(s));
  }
  for (auto& o : chain) {
    e.currentTarget = o;
    o->invokeHandlers(e);
    if (e.propagationStopped() || !e.bubbles) break;
  }
}

void Stage::pointerEvent(const char* type, const std::shared_ptr<DisplayObject>& target, Point p) {
  MouseEvent e(type, p.x, p.y, buttonDown_);
  bubble(e, target);
}

void Stage::updateOver(Point p, const std::shared_ptr<DisplayObject>& now) {
  auto was = over_.lock();
  if (now == was) return;
  over_ = now;
  if (was) {
    setButtonState(was, SimpleButton::State::Up);
    pointerEvent(MouseEvent::MOUSE_OUT, was, p);
  }
  if (now) {
    bool pressedHere = buttonDown_ && pressed_.lock() == now;
    setButtonState(now, pressedHere ? SimpleButton::State::Down : SimpleButton::State::Over);
    pointerEvent(MouseEvent::MOUSE_OVER, now, p);
  }
}

void Stage::swipe(int offsetX, const std::shared_ptr<DisplayObject>& target) {
  SwipeEvent e(offsetX);
  e.bubbles = true;
  bubble(e, target);
}

void Stage::keyEvent(int keyCode) {
  // A question open in the window answers to the keys alone, the back key included.
  if (services_.dialogs && services_.dialogs->keyDown(keyCode)) return;
  KeyboardEvent e(keyCode);
  auto me = self();
  e.target = me;
  e.currentTarget = me;
  application_.invokeHandlers(e);
  invokeHandlers(e);
  if (e.isBack() && !e.isDefaultPrevented()) application_.exit();
  // The arrow keys page like a swipe: right shows what lies to the right, as a finger moving left
  // does.
  if (keyCode == Key::LEFT) swipe(1, me);
  if (keyCode == Key::RIGHT) swipe(-1, me);
}

void Stage::dispatchQueued(Queued& q) {
  switch (q.kind) {
    case Queued::Kind::Down: {
      movePointer(q.p);
      buttonDown_ = true;
      auto t = targetAt(q.p);
      pressed_ = t;
      updateOver(q.p, t);
      setButtonState(t, SimpleButton::State::Down);
      swipeStart_ = q.p;
      swipeStartFrame_ = frames_;
      pointerEvent(MouseEvent::MOUSE_DOWN, t, q.p);
      break;
    }
    case Queued::Kind::Move: {
      movePointer(q.p);
      auto t = targetAt(q.p);
      updateOver(q.p, t);
      pointerEvent(MouseEvent::MOUSE_MOVE, t, q.p);
      break;
    }
    case Queued::Kind::Up: {
      movePointer(q.p);
      bool wasDown = buttonDown_;
      buttonDown_ = false;
      auto t = targetAt(q.p);
      setButtonState(t, SimpleButton::State::Over);
      pointerEvent(MouseEvent::MOUSE_UP, t, q.p);
      auto pressed = pressed_.lock();
      pressed_.reset();
      if (wasDown && pressed && pressed == t) pointerEvent(MouseEvent::CLICK, t, q.p);
      double dx = q.p.x - swipeStart_.x, dy = q.p.y - swipeStart_.y;
      if (wasDown && frames_ - swipeStartFrame_ <= kSwipeMaxTicks &&
          std::abs(dx) >= kSwipeMinDistance && std::abs(dx) > 2 * std::abs(dy)) {
        swipe(dx > 0 ? 1 : -1, targetAt(swipeStart_));
      }
      break;
    }
    case Queued::Kind::Key: keyEvent(q.key); break;
    case Queued::Kind::Activate:
    case Queued::Kind::Deactivate: {
      Event e(q.kind == Queued::Kind::Activate ? Event::ACTIVATE : Event::DEACTIVATE);
      e.target = self();
      e.currentTarget = e.target;
      application_.invokeHandlers(e);
      break;
    }
    case Queued::Kind::Turn: {
      OrientationEvent changing(OrientationEvent::ORIENTATION_CHANGING, orientation_,
                                q.orientation);
      auto me = self();
      changing.target = me;
      changing.currentTarget = me;
      invokeHandlers(changing);
      if (changing.isDefaultPrevented()) break;
      OrientationEvent changed(OrientationEvent::ORIENTATION_CHANGE, orientation_, q.orientation);
      changed.target = me;
      changed.currentTarget = me;
      orientation_ = q.orientation;
      invokeHandlers(changed);
      break;
    }
    case Queued::Kind::Call:
      if (q.fn) q.fn();
      break;
  }
}

void Stage::advanceClips() {
  // Taken out of the member while in use, so that a tick run from inside a timeline (a test's
  // driver may) starts a list of its own.
  std::vector<Clip*> clips;
  clips.swap(playing_);
  const std::optional<std::uint64_t> foundAt = std::exchange(playingFoundAt_, std::nullopt);
  const std::uint64_t found = parentChanges();
  const std::uint64_t before = treeChanges();
  // Most ticks change nothing of the tree's shape: the clips the last walk found are then the
  // ones to move, and the tree is not walked, which on a large tree is a trip to memory for
  // every object. A clip of one frame never moves, and most clips on a screen are parts of one
  // frame: each one listed would be read again below, after the walk has read the whole tree.
  if (foundAt != before) {
    clips.clear();
    forEachOnStage(*this, [&](DisplayObject& o) {
      if (o.displayKind() != DisplayKind::Clip) return;
      auto& c = static_cast<Clip&>(o);
      if (c.isPlaying() && c.totalFrames() > 1) clips.push_back(&c);
    });
  }
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (i + 2 < clips.size()) clips[i + 2]->prefetchForWalk();
    Clip* c = clips[i];
    if (stillOnStage(*c, found)) guard("timeline", [&] { c->advance(); });
  }
  clips.swap(playing_);
  // Found by a walk during which nothing changed (the walk builds content not built yet).
  playingFoundAt_ = before;
}

void Stage::dispatchEnterFrame() {
  struct Due {
    std::uint64_t order;
    std::weak_ptr<DisplayObject> on;
    std::shared_ptr<EventDispatcher::Handler> fn;
    std::weak_ptr<const void> life;
    const Listener* listener;
  };
  std::vector<Due> due;
  // Nothing here runs the game's code: the handlers run below, from what was collected.
  std::erase_if(heardEveryFrame(), [&](DisplayObject* o) {
    bool listening = false;
    const bool here = o->stage() == this;
    for (auto& r : o->registrations()) {
      if (r.type != Event::ENTER_FRAME) continue;
      listening = true;
      if (here) due.push_back({r.order, o->weak_from_this(), r.fn, r.life, r.listener});
    }
    if (!listening) o->inHeardEveryFrame_ = false;
    return !listening;
  });
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
  for (auto& d : due) {
    auto on = d.on.lock();
    if (!on || !EventDispatcher::hears(d.life, d.listener) || on->stage() != this) continue;
    auto& regs = on->registrations();
    if (std::none_of(regs.begin(), regs.end(), [&](auto& r) { return r.fn == d.fn; })) continue;
    Event e(Event::ENTER_FRAME);
    e.target = on;
    e.currentTarget = on;
    guard("enterFrame", [&] { (*d.fn)(e); });
  }
}

void Stage::runFrameActions() {
  const std::uint64_t began = parentChanges();
  forEachOnStage(
      *this,
      [&](DisplayObject& o) {
        if (o.displayKind() != DisplayKind::Clip) return;
        auto& c = static_cast<Clip&>(o);
        if (c.hasPendingAction() && stillOnStage(c, began))
          guard("frame action", [&] { c.runPendingAction(); });
      },
      [](const Container& c) { return c.hasDueInside(); });
}

void Stage::tick() {
  Stage* outer = currentStage;
  currentStage = this;
  ticking_ = true;
  ++frames_;
  // 1. Events queued since the last tick; what they queue in turn waits for the next tick.
  std::deque<Queued> now;
  now.swap(queue_);
  for (auto& q : now) guarded("event", [&] { dispatchQueued(q); });
  // 2. Playing clips move one frame; 3. the per-frame event; 4. frame actions of new frames.
  advanceClips();
  dispatchEnterFrame();
  runFrameActions();
  // 5. Tweens, timers and the sounds' clock.
  guarded("tween", [&] { tweens_->advance(SECONDS_PER_TICK); });
  guarded("timer", [&] { timers_->advance(SECONDS_PER_TICK); });
  services_.sound->advance(SECONDS_PER_TICK);
  // 6. What was removed during the tick is freed.
  ticking_ = false;
  collect();
  // A stage destroyed during this tick is not brought back.
  currentStage = outer && isLive(outer) ? outer : this;
}

}  // namespace rt
