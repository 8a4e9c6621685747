#pragma once
// Tweens: one property of a display object moves to a value over seconds of the stage's
// clock, with a quadratic ease-out: value = from + (to - from) * (1 - (1 - u)^2), u the
// elapsed fraction. Fast at first, settling softly on the goal.
//
// - The start value is the property's value when the tween is made (fromTo gives one).
// - The stage advances tweens once a tick, after the frame actions; a tween made during a
//   tick takes its first step in that same tick, so a 0.4 s tween made in tick N sets its
//   goal in tick N + 9. One made in an end callback takes its first step next tick.
// - A new tween of the same object and property replaces the running one, which stops
//   where it is without its end callback: the latest request wins, nothing fights.
// - The target is held weakly: a tween whose object is gone ends silently.
// - The end callback runs once, after the final value has been set; it may start tweens.
// - A tween of zero (or fewer) seconds sets its final value at the next advance.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/microseconds.hpp"

namespace rt {

class DisplayObject;

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation };

double& tweenedValue(DisplayObject& o, TweenProperty p);

class Tween {
 public:
  Tween(std::weak_ptr<DisplayObject> target, TweenProperty property, double from, double to,
        double seconds, std::function<void()> onEnd);

  // Halts where it is; the end callback does not run.
  void stop() { running_ = false; }
  bool running() const { return running_; }
  bool finished() const { return finished_; }

  TweenProperty property() const { return property_; }
  double from() const { return from_; }
  double to() const { return to_; }
  double seconds() const { return double(durationUs_) / 1e6; }
  // The eased fraction of the way at u in [0, 1].
  static double ease(double u);

 private:
  friend class Tweens;
  // Moves on by dt microseconds; true when it has just reached its end.
  bool step(std::int64_t dtUs);
  bool targets(const std::shared_ptr<DisplayObject>& o, TweenProperty p) const;

  std::weak_ptr<DisplayObject> target_;
  TweenProperty property_;
  double from_;
  double to_;
  std::int64_t durationUs_;
  std::int64_t elapsedUs_ = 0;
  std::function<void()> onEnd_;
  bool running_ = true;
  bool finished_ = false;
};

class Tweens {
 public:
  std::shared_ptr<Tween> to(std::shared_ptr<DisplayObject> target, TweenProperty p, double to,
                            double seconds, std::function<void()> onEnd = {});
  std::shared_ptr<Tween> fromTo(std::shared_ptr<DisplayObject> target, TweenProperty p, double from,
                                double to, double seconds, std::function<void()> onEnd = {});
  // Called once a tick with the stage's step.
  void advance(double seconds);
  // Stops every tween (no end callbacks).
  void clear();
  // Tweens still running.
  int active() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rt
