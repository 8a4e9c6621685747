// Tweens, timers and sounds run on the stage's ticks: 25 a second, counted exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/sound_recorder.hpp"
#include "rt/timer.hpp"
#include "rt/tween.hpp"
#include "support/stage_fixture.hpp"

namespace {

class StageClockTest : public testing_support::StageTest {};

TEST_F(StageClockTest, ATweenOfFourTenthsTakesTenTicks) {
  auto box = stage->addChild(std::make_shared<rt::Container>("box"));
  int ends = 0;
  // 0.4 seconds at 25 ticks a second is 10 ticks: after nine the box is still short of 100 and the
  // end callback has not run.
  stage->tweens().to(box, rt::TweenProperty::X, 100, 0.4, [&] { ++ends; });
  driver.wait(9);
  EXPECT_LT(box->x, 100);
  EXPECT_EQ(ends, 0);
  driver.wait(1);
  EXPECT_EQ(box->x, 100);
  EXPECT_EQ(ends, 1);
}

TEST_F(StageClockTest, ASecondTimerFiresOnEveryTwentyFifthTick) {
  std::vector<std::uint64_t> at;
  auto t = stage->timers().every(1000, 0, [&] { at.push_back(stage->frameCount()); });
  // Read before any tick has passed since the timer was made, so 1000 ms falls due at `start +
  // 25`.
  const auto start = stage->frameCount();
  driver.wait(75);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{start + 25, start + 50, start + 75}));
}

TEST_F(StageClockTest, TheTestSoundEndsOnTheStageClock) {
  auto* recorder = dynamic_cast<rt::SoundRecorder*>(stage->services().sound.get());
  ASSERT_NE(recorder, nullptr) << "a stage without a sound back end records";
  auto ch = recorder->play("ClickSound", 1, 0, 2);
  const double seconds = 2 * recorder->library().duration("ClickSound");
  // A rest of a tick counts as a whole one. Taking off 1e-9 first keeps rounding noise from adding
  // a tick: 50.0000000001 gives 50, not 51.
  const int ticks = static_cast<int>(std::ceil(seconds * rt::Stage::FPS - 1e-9));
  driver.wait(ticks - 1);
  EXPECT_TRUE(ch->isPlaying());
  driver.wait(1);
  EXPECT_FALSE(ch->isPlaying());
}

}  // namespace
