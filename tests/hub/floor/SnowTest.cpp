// The snowfall: its flakes as made, their fall and their start again at the top over many
// frames, the drift turning on the stage's clock, its draws seeded from the game's random
// source; on the floor, the snowfall in its window and the new day's weather intros.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hub/floor/FloorTest.hpp"
#include "hub/floor/clips/weather/Snow.hpp"
#include "hub/floor/clips/weather/Weather.hpp"
#include "support/stage_fixture.hpp"

namespace floor_testing {
namespace {

using testing_support::StageTest;

constexpr int kTicksPerTurn = 50;  // 2000 ms at 25 ticks a second
static_assert(Snow::DRIFT_TURN_MS == kTicksPerTurn * 1000 / rt::Stage::FPS);

class SnowTest : public StageTest {};

TEST_F(SnowTest, ItMakesItsFlakesWithTheirFallDriftSizeAndPlace) {
  struct Case {
    int speed, flakes;
  };
  for (const Case& c : {Case{8, 120}, Case{3, 5}, Case{0, 0}}) {
    SCOPED_TRACE(c.speed);
    auto snow = rt::make<Snow>(c.speed, c.flakes);
    ASSERT_EQ(snow->flakes().size(), std::size_t(c.flakes));
    EXPECT_EQ(snow->numChildren(), c.flakes);
    int drifting[2] = {0, 0};
    for (const auto& flake : snow->flakes()) {
      EXPECT_EQ(flake->parent(), snow.get());
      EXPECT_GE(flake->vel, 0.5);
      EXPECT_LT(flake->vel, c.speed + 0.5);
      ASSERT_TRUE(flake->xSpeed == -0.5 || flake->xSpeed == 0.5) << flake->xSpeed;
      ++drifting[flake->xSpeed > 0];
      EXPECT_EQ(flake->scaleX, flake->scaleY);
      EXPECT_GE(flake->scaleX, 0.3);
      EXPECT_LT(flake->scaleX, 1.3);
      EXPECT_GE(flake->x, 0);
      EXPECT_LT(flake->x, Snow::START_WIDTH);
      EXPECT_GE(flake->y, 0);
      EXPECT_LT(flake->y, Snow::START_HEIGHT);
    }
    if (c.flakes >= 100) {
      EXPECT_GT(drifting[0], 20) << "both drifts are drawn";
      EXPECT_GT(drifting[1], 20);
    }
  }
}

// Shown or not, every flake falls each frame and starts again above the top once past 600;
// a drift that turns every 50 frames keeps it within 25 of where it started across.
TEST_F(SnowTest, EveryFlakeFallsEachFrameAndStartsAgainAtTheTopStayingInItsSpace) {
  auto snow = rt::make<Snow>(8, 120);
  const double maxDrift = 0.5 * kTicksPerTurn;
  std::vector<int> restarts(snow->flakes().size(), 0);
  for (int tick = 0; tick < 1300; ++tick) {
    std::vector<rt::Point> before;
    for (const auto& f : snow->flakes()) before.push_back({f->x, f->y});
    std::vector<double> drift;
    for (const auto& f : snow->flakes()) drift.push_back(f->xSpeed);
    driver.wait(1);
    for (std::size_t i = 0; i < snow->flakes().size(); ++i) {
      const auto& f = *snow->flakes()[i];
      if (f.y < before[i].y) {
        ++restarts[i];
        EXPECT_NEAR(f.y, -f.height(), 1e-9);
        EXPECT_GE(f.x, 0);
        EXPECT_LT(f.x, Snow::START_WIDTH);
      } else {
        EXPECT_DOUBLE_EQ(f.y, before[i].y + f.vel);
        // The move comes before the tick's timers, so with the drift it had before the turn.
        EXPECT_DOUBLE_EQ(f.x, before[i].x + drift[i]) << "flake " << i;
      }
      ASSERT_GE(f.x, -maxDrift) << "flake " << i << " at tick " << tick;
      ASSERT_LE(f.x, Snow::START_WIDTH + maxDrift) << "flake " << i << " at tick " << tick;
      ASSERT_GE(f.y, -f.height() - 1e-9);
      ASSERT_LE(f.y, Snow::BOTTOM);
    }
  }
  for (std::size_t i = 0; i < restarts.size(); ++i)
    EXPECT_GT(restarts[i], 0) << "flake " << i << " never fell through";
}

TEST_F(SnowTest, TheDriftTurnsEvery2000MillisecondsOfTheStagesClock) {
  auto snow = rt::make<Snow>(8, 120);
  std::vector<double> first;
  for (const auto& f : snow->flakes()) first.push_back(f->xSpeed);
  auto drifts = [&](double sign) {
    for (std::size_t i = 0; i < first.size(); ++i)
      if (snow->flakes()[i]->xSpeed != sign * first[i]) return false;
    return true;
  };
  const double start = stage->seconds();
  for (int turn = 1; turn <= 3; ++turn) {
    driver.wait(kTicksPerTurn - 1);
    EXPECT_TRUE(drifts(turn % 2 ? 1 : -1)) << "turned early, turn " << turn;
    driver.wait(1);
    EXPECT_DOUBLE_EQ(stage->seconds() - start, turn * Snow::DRIFT_TURN_MS / 1000.0);
    EXPECT_TRUE(drifts(turn % 2 ? -1 : 1)) << "no turn at " << turn * 2000 << " ms";
  }
}

// The game's seed decides the snow; the snow's own draws leave the game's sequence as it was
// after the one draw of its seed, however many flakes start again.
TEST_F(SnowTest, ItsDrawsAreSeededFromTheGamesRandomSourceAndTakeOneDrawOfIt) {
  auto flakesAfter = [&](std::uint64_t seed) {
    stage->services().random.reseed(seed);
    auto snow = rt::make<Snow>(8, 120);
    driver.wait(200);
    std::vector<double> where;
    for (const auto& f : snow->flakes()) {
      where.push_back(f->x);
      where.push_back(f->y);
    }
    return where;
  };
  EXPECT_EQ(flakesAfter(7), flakesAfter(7));
  EXPECT_NE(flakesAfter(7), flakesAfter(8));

  stage->services().random.reseed(7);
  auto snow = rt::make<Snow>(8, 120);
  driver.wait(400);
  rt::Random game(7);
  game.next();
  EXPECT_EQ(stage->services().random.next(), game.next());
}

TEST_F(SnowTest, ASnowfallThatIsGoneTurnsAndFallsNoMore) {
  std::weak_ptr<Snow> gone;
  {
    auto snow = rt::make<Snow>(8, 120);
    gone = snow;
  }
  EXPECT_TRUE(gone.expired());
  driver.wait(2 * kTicksPerTurn);  // its frame handler and timer are due and must not run
}

// ---- On the floor ----

class FloorWeatherTest : public FloorTest {};

TEST_F(FloorWeatherTest, TheFloorsSnowfallOf120FlakesShowsInItsWindowOnly) {
  GamePlay::statics.heartCollected = 35;
  showFloor(2);
  auto snow = std::dynamic_pointer_cast<Snow>(floor->day().snow);
  ASSERT_TRUE(snow);
  EXPECT_EQ(snow->flakes().size(), 120u);
  for (const auto& f : snow->flakes()) EXPECT_LT(f->vel, 8.5);
  floor->day().calculateStar();
  auto holder = clip("bg.snowMC");
  EXPECT_EQ(snow->parent(), holder.get());
  EXPECT_EQ(holder->mask(), floor->child("bg.snowWindow"));
  // The snowfall's space fits the window: the flakes' starting area maps onto it.
  const auto bounds = floor->child("bg.snowWindow")->getBounds(floor.get());
  ASSERT_TRUE(bounds);
  const rt::Rect window = *bounds;
  const auto corner = holder->localToGlobal({Snow::START_WIDTH, Snow::START_HEIGHT});
  const auto origin = holder->localToGlobal({0, 0});
  const auto windowCorner =
      floor->localToGlobal({window.x + window.width, window.y + window.height});
  const auto windowOrigin = floor->localToGlobal({window.x, window.y});
  EXPECT_NEAR(origin.x, windowOrigin.x, 0.01);
  EXPECT_NEAR(origin.y, windowOrigin.y, 0.01);
  EXPECT_NEAR(corner.x, windowCorner.x, 0.01);
  EXPECT_NEAR(corner.y, windowCorner.y, 0.01);
}

TEST_F(FloorWeatherTest, ANewDayPlaysTheWeatherIntroOfItsHeartsAndItComesBackToRest) {
  struct Case {
    int hearts;
    const char* intro;  // or none
  };
  auto& st = GamePlay::statics;
  for (const Case& c :
       {Case{34, nullptr}, Case{35, "snowAnim"}, Case{129, "snowAnim"}, Case{130, "airAnim"}}) {
    SCOPED_TRACE(c.hearts);
    st.heartCollected = c.hearts;
    st.isGameStart = true;
    st.isNewDay = true;
    showFloor(1);
    floor->decideAct();
    driver.wait(5);
    for (const char* intro : {"snowAnim", "airAnim"}) {
      const bool plays = c.intro && std::string(c.intro) == intro;
      EXPECT_EQ(clip(intro)->isPlaying(), plays) << intro;
      if (plays) {
        EXPECT_TRUE(floor->child(std::string(intro) + ".sign"))
            << "the intro shows what the day brings";
      } else {
        EXPECT_EQ(labelOf(intro), "blank") << intro;
      }
    }
    driver.wait(WeatherIntro::LAST);
    if (c.intro) {
      EXPECT_EQ(labelOf(c.intro), "blank");
      EXPECT_FALSE(clip(c.intro)->isPlaying());
    }
  }
}

}  // namespace
}  // namespace floor_testing
