/*
 * Checks when timers fire, counted in stage ticks of 40 ms, and how stopping, restarting, clearing
 * and ownership change that. The fixture's ticks() raises the tick number and then advances the
 * timers, so a callback from note() records the tick it ran in, starting at 1. Tests compare that
 * list with the expected ticks.
 */
#include "rt/timer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/listener.hpp"
#include "rt/stage.hpp"

namespace {

constexpr double TICK = rt::Stage::SECONDS_PER_TICK;

class TimersTest : public ::testing::Test {
 protected:
  // Advances n ticks, noting the tick number of every call made through note().
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      ++tick;
      timers.advance(TICK);
    }
  }
  // The callback holds a pointer to the fixture and reads the tick when it runs, not when it is
  // made.
  std::function<void()> note() {
    return [this] { fired.push_back(tick); };
  }
  rt::Timers timers;
  int tick = 0;
  std::vector<int> fired;
};

TEST_F(TimersTest, ASecondTimerFiresEveryTwentyFifthTick) {
  auto t = timers.every(1000, 0, note());
  ticks(100);
  EXPECT_EQ(fired, (std::vector<int>{25, 50, 75, 100}));
  EXPECT_EQ(t->currentCount(), 4);
  EXPECT_TRUE(t->running());
}

TEST_F(TimersTest, NoDriftOverALongRun) {
  auto t = timers.every(1000, 0, note());
  // Rounding errors that added up over these 90,000 ticks would push a call onto a neighbouring
  // tick.
  ticks(25 * 3600);  // an hour of play
  ASSERT_EQ(fired.size(), 3600u);
  for (std::size_t i = 0; i < fired.size(); ++i) ASSERT_EQ(fired[i], int(i + 1) * 25);
}

TEST_F(TimersTest, DelaysThatAreNotWholeTicksKeepTime) {
  // 100 ms = 2.5 ticks: calls fall on ticks 3, 5, 8, 10, 13, 15 ...
  timers.every(100, 0, note());
  // Each call is due 100 ms after the last due time, not after the tick it ran in; that would give
  // 3, 6, 9.
  ticks(15);
  EXPECT_EQ(fired, (std::vector<int>{3, 5, 8, 10, 13, 15}));
}

TEST_F(TimersTest, ShortDelaysFireAsOftenAsTimeAllows) {
  auto t = timers.every(10, 0, note());
  // Four calls of 10 ms fit in each tick, so three ticks give 12.
  ticks(3);
  EXPECT_EQ(t->currentCount(), 12);
}

TEST_F(TimersTest, RepeatCountStopsTheTimer) {
  auto t = timers.every(40, 3, note());
  ticks(10);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t->currentCount(), 3);
  EXPECT_FALSE(t->running());
}

TEST_F(TimersTest, StopPausesAndStartBeginsAFreshDelay) {
  auto t = timers.every(200, 0, note());  // 5 ticks
  ticks(7);
  t->stop();
  ticks(20);
  EXPECT_EQ(fired, (std::vector<int>{5}));
  // Started after tick 27, it fires at 27 + 5 = 32. Keeping the two ticks already waited before
  // the stop would give 30.
  t->start();
  ticks(10);
  EXPECT_EQ(fired, (std::vector<int>{5, 32, 37}));
  EXPECT_EQ(t->currentCount(), 3) << "the count goes on";
}

TEST_F(TimersTest, ResetStopsAndZeroesTheCount) {
  auto t = timers.every(40, 0, note());
  ticks(4);
  t->reset();
  EXPECT_FALSE(t->running());
  EXPECT_EQ(t->currentCount(), 0);
  ticks(4);
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(TimersTest, AFinishedTimerStartsOverWhenStarted) {
  auto t = timers.every(40, 2, note());
  ticks(5);
  t->start();
  ticks(5);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 6, 7}));
  // The count starts again from zero with the new run; otherwise it would be 4.
  EXPECT_EQ(t->currentCount(), 2);
}

TEST_F(TimersTest, ACallbackMayStopItsOwnTimer) {
  // Declared first so the callback can refer to it; it is filled before the first tick runs the
  // callback.
  std::shared_ptr<rt::Timer> t;
  t = timers.every(40, 0, [&] {
    fired.push_back(tick);
    t->stop();
  });
  ticks(5);
  EXPECT_EQ(fired, (std::vector<int>{1}));
}

TEST_F(TimersTest, ATimerMadeInACallbackStartsCountingNextTick) {
  std::shared_ptr<rt::Timer> inner;
  // If the new timer also got the tick it was made in, it would fire at 3.
  timers.every(80, 1, [&] { inner = timers.every(80, 1, note()); });
  ticks(10);
  ASSERT_TRUE(inner);
  EXPECT_EQ(fired, (std::vector<int>{4})) << "made at tick 2, fires two ticks after it";
}

TEST_F(TimersTest, ARunningTimerFiresWithoutAHandle) {
  // Only a weak pointer is kept, so whatever keeps the timer alive between ticks is the timer
  // list.
  std::weak_ptr<rt::Timer> weak = timers.every(40, 3, note());
  ticks(2);
  EXPECT_FALSE(weak.expired());
  ticks(5);
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_TRUE(weak.expired()) << "released once it can never run again";
}

TEST_F(TimersTest, ATimerDiesWithItsOwner) {
  auto owner = std::make_unique<rt::Listener>();
  auto t = timers.every(40, 0, owner.get(), note());
  ticks(2);
  owner.reset();
  ticks(5);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
  EXPECT_FALSE(t->running());
  t->start();
  ticks(2);
  EXPECT_FALSE(t->running()) << "an owner that is gone does not come back";
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimersTest, DelaysBelowOneMillisecondCountAsOne) {
  for (int ms : {0, -5}) {
    rt::Timers own;
    auto t = own.every(ms, 0, [] {});
    own.advance(TICK);
    EXPECT_EQ(t->delay(), 1);
    // A delay raised to 1 ms fits 40 times into one tick, so neither zero nor a negative delay
    // loops forever.
    EXPECT_EQ(t->currentCount(), 40) << ms;
  }
}

TEST_F(TimersTest, ClearStopsEveryTimerButHandlesStillWork) {
  auto t = timers.every(40, 0, note());
  timers.clear();
  ticks(3);
  EXPECT_TRUE(fired.empty());
  // The handle still refers to a usable timer, and starting it puts it back to work from tick 3.
  t->start();
  ticks(1);
  EXPECT_EQ(fired, (std::vector<int>{4}));
}

}  // namespace
