#pragma once
// Repeating timers in milliseconds on the stage's clock. The clock adds up in whole
// microseconds, so a 1000 ms timer fires on exactly every 25th tick of 40 ms, for ever.
//
// - every() makes a timer that is already running; its first call comes one delay later,
//   counting the advance of the tick it was made in: a 1000 ms timer made in tick N first
//   fires in tick N + 24, then in N + 49 ... A timer made or restarted in a callback starts
//   counting at the next advance.
// - A delay shorter than a tick fires as often as whole delays have passed in that tick,
//   so the count always matches the clock.
// - repeatCount 0 repeats for ever; otherwise the timer stops after that many calls.
// - stop() pauses (the current delay is dropped); start() begins a fresh delay, keeping the
//   count, except that a timer which has run all its repeats starts again from count 0.
//   reset() stops and sets the count to 0.
// - A running timer fires whether or not anyone holds its handle. Give it an owner to tie
//   it to a life: once the owner is gone the timer stops for good, without a call.
// - Callbacks may stop, reset or make timers.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Listener;

class Timer {
 public:
  Timer(int delayMs, int repeatCount, std::function<void()> fn, std::weak_ptr<const void> life,
        bool hasOwner);

  void start();
  void stop() {
    running_ = false;
    elapsedUs_ = 0;
  }
  void reset() {
    stop();
    count_ = 0;
  }
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int delay() const { return delayMs_; }
  int repeatCount() const { return repeatCount_; }

 private:
  friend class Timers;
  void advance(std::int64_t dtUs);
  bool ownerGone() const { return hasOwner_ && life_.expired(); }

  int delayMs_;
  int repeatCount_;
  std::function<void()> fn_;
  std::weak_ptr<const void> life_;
  bool hasOwner_;
  std::int64_t elapsedUs_ = 0;
  int count_ = 0;
  bool running_ = true;
};

class Timers {
 public:
  // ms below 1 counts as 1.
  std::shared_ptr<Timer> every(int ms, int repeatCount, std::function<void()> fn);
  std::shared_ptr<Timer> every(int ms, int repeatCount, const Listener* owner,
                               std::function<void()> fn);
  // Called once a tick with the stage's step.
  void advance(double seconds);
  // Stops every timer.
  void clear();
  int runningCount() const;

 private:
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace rt
