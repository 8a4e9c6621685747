// Repeating timers on the stage's clock; see timer.hpp for the rules.

#include "rt/timer.hpp"

#include <algorithm>

#include "rt/listener.hpp"
#include "rt/microseconds.hpp"

namespace rt {

Timer::Timer(int delayMs, int repeatCount, std::function<void()> fn, std::weak_ptr<const void> life,
             bool hasOwner)
    : delayMs_(std::max(1, delayMs)),
      repeatCount_(std::max(0, repeatCount)),
      fn_(std::move(fn)),
      life_(std::move(life)),
      hasOwner_(hasOwner) {}

void Timer::start() {
  if (running_ || ownerGone()) return;
  if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
  running_ = true;
  elapsedUs_ = 0;
}

void Timer::advance(std::int64_t dtUs) {
  if (ownerGone()) {
    running_ = false;
    return;
  }
  const std::int64_t delayUs = std::int64_t(delayMs_) * 1000;
  elapsedUs_ += dtUs;
  while (running_ && elapsedUs_ >= delayUs) {
    elapsedUs_ -= delayUs;
    ++count_;
    if (repeatCount_ > 0 && count_ >= repeatCount_) running_ = false;
    if (fn_) {
      auto keep = fn_;  // the callback may replace or drop this timer's function
      keep();
    }
    if (ownerGone()) running_ = false;
  }
}

std::shared_ptr<Timer> Timers::every(int ms, int repeatCount, std::function<void()> fn) {
  auto t =
      std::make_shared<Timer>(ms, repeatCount, std::move(fn), std::weak_ptr<const void>{}, false);
  timers_.push_back(t);
  return t;
}

std::shared_ptr<Timer> Timers::every(int ms, int repeatCount, const Listener* owner,
                                     std::function<void()> fn) {
  auto t = std::make_shared<Timer>(ms, repeatCount, std::move(fn),
                                   owner ? owner->lifeToken() : std::weak_ptr<const void>{}, true);
  timers_.push_back(t);
  return t;
}

void Timers::advance(double seconds) {
  const std::int64_t dt = toMicroseconds(seconds);
  {
    // Callbacks may add or restart timers: walk the ones running now; the others start
    // counting next time.
    std::vector<std::shared_ptr<Timer>> current;
    for (const auto& t : timers_)
      if (t->running()) current.push_back(t);
    for (const auto& t : current)
      if (t->running()) t->advance(dt);
  }
  // A timer nobody else holds and that no longer runs can never run again.
  std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) {
    return (!t->running() && t.use_count() == 1) || t->ownerGone();
  });
}

void Timers::clear() {
  // Handles the game still holds stay startable; the rest are dropped at the next advance.
  for (auto& t : timers_) t->stop();
}

int Timers::runningCount() const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(),
                    [](const std::shared_ptr<Timer>& t) { return t->running(); }));
}

}  // namespace rt
