// Tweens on the stage's clock; see tween.hpp for the rules.

#include "rt/tween.hpp"

#include <algorithm>

#include "rt/display_object.hpp"

namespace rt {

// Returns a reference so that the same switch serves reading a start value and writing each step.
// A value outside the enumerators falls through to x.
double& tweenedValue(DisplayObject& o, TweenProperty p) {
  switch (p) {
    case TweenProperty::X: return o.x;
    case TweenProperty::Y: return o.y;
    case TweenProperty::Alpha: return o.alpha;
    case TweenProperty::ScaleX: return o.scaleX;
    case TweenProperty::ScaleY: return o.scaleY;
    case TweenProperty::Rotation: return o.rotation;
  }
  return o.x;
}

Tween::Tween(std::weak_ptr<DisplayObject> target, TweenProperty property, double from, double to,
             double seconds, std::function<void()> onEnd)
    : target_(std::move(target)),
      property_(property),
      from_(from),
      to_(to),
      durationUs_(toMicroseconds(seconds)),
      onEnd_(std::move(onEnd)) {}

// Fast start, slow finish: u = 0.5 already gives 1 - 0.5 * 0.5 = 0.75. The clamp keeps the result
// within 0 to 1.
double Tween::ease(double u) {
  u = std::clamp(u, 0.0, 1.0);
  return 1 - (1 - u) * (1 - u);
}

// Comparing ownership needs no lock and works even after the target has died.
bool Tween::targets(const std::shared_ptr<DisplayObject>& o, TweenProperty p) const {
  // Same object: same ownership, whatever pointer type it was handed in as.
  return running_ && property_ == p && !target_.owner_before(o) && !o.owner_before(target_);
}

// Returns true only on the step that reaches the goal; a tween whose target has died ends with
// false, so its onEnd_ is not called.
bool Tween::step(std::int64_t dtUs) {
  auto target = target_.lock();
  if (!target) {
    running_ = false;
    return false;
  }
  // Capped at the duration, so a long frame cannot overshoot. With a duration of 0 the first step
  // is already done and the division below is skipped.
  elapsedUs_ = std::min(durationUs_, elapsedUs_ + dtUs);
  const bool done = elapsedUs_ >= durationUs_;
  // The last step sets the goal itself, free of rounding.
  tweenedValue(*target, property_) =
      done ? to_ : from_ + (to_ - from_) * ease(double(elapsedUs_) / double(durationUs_));
  if (done) {
    running_ = false;
    finished_ = true;
  }
  return done;
}

std::shared_ptr<Tween> Tweens::to(std::shared_ptr<DisplayObject> target, TweenProperty p, double to,
                                  double seconds, std::function<void()> onEnd) {
  const double from = target ? tweenedValue(*target, p) : 0.0;
  return fromTo(std::move(target), p, from, to, seconds, std::move(onEnd));
}

std::shared_ptr<Tween> Tweens::fromTo(std::shared_ptr<DisplayObject> target, TweenProperty p,
                                      double from, double to, double seconds,
                                      std::function<void()> onEnd) {
  // One object's property has at most one running tween here; otherwise two would overwrite each
  // other's value at every step.
  for (auto& t : tweens_)
    if (t->targets(target, p)) t->stop();
  auto tween = std::make_shared<Tween>(target, p, from, to, seconds, std::move(onEnd));
  // The caller still gets a handle it can use without a null check, but it is not listed, so its
  // onEnd is not called.
  if (!target) {
    tween->stop();
    return tween;
  }
  // Written now, so the start value shows before the first advance.
  tweenedValue(*target, p) = from;
  tweens_.push_back(tween);
  return tween;
}

void Tweens::advance(double seconds) {
  const std::int64_t dt = toMicroseconds(seconds);
  // Callbacks may add or stop tweens: walk a copy, and let tweens made now wait for the next step.
  const auto current = tweens_;
  for (const auto& t : current) {
    // A callback earlier in this walk may have stopped this one.
    if (!t->running()) continue;
    if (t->step(dt) && t->onEnd_) {
      // Moved out before the call, so it runs at most once and its captures are released
      // afterwards.
      auto onEnd = std::move(t->onEnd_);
      t->onEnd_ = nullptr;
      onEnd();
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->running(); });
}

void Tweens::clear() {
  // Stopping comes before dropping because advance() may be walking its own copy of the list.
  for (auto& t : tweens_) t->stop();
  tweens_.clear();
}

int Tweens::active() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<Tween>& t) { return t->running(); }));
}

}  // namespace rt
