/*
 * Checks tweens, which move one numeric property of a display object to a goal over a given time
 * with a quadratic ease-out. The tests create tweens through the fixture's Tweens object, advance
 * it by 40 ms ticks, and look at the ball's fields and at counters raised by the end callbacks. A
 * tween changes its target only during advance, except that fromTo sets the start value at once.
 * The fixture holds the only lasting reference to the ball, which the test of a vanished target
 * relies on.
 */
#include "rt/tween.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/display_object.hpp"
#include "rt/stage.hpp"

namespace {

constexpr double TICK = rt::Stage::SECONDS_PER_TICK;

class TweensTest : public ::testing::Test {
 protected:
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tweens.advance(TICK);
  }
  rt::Tweens tweens;
  std::shared_ptr<rt::DisplayObject> ball = std::make_shared<rt::DisplayObject>("ball");
};

TEST_F(TweensTest, EasesOutTickByTickAndLandsOnTheGoal) {
  ball->x = 20;
  int ends = 0;
  tweens.to(ball, rt::TweenProperty::X, 120, 0.4, [&] { ++ends; });
  EXPECT_EQ(ball->x, 20) << "nothing moves before the first tick";
  // x = 20 + 100 * (1 - (1 - k/10)^2) after k ticks of 40 ms.
  const double expected[] = {39, 56, 71, 84, 95, 104, 111, 116, 119, 120};
  // The callback count is checked on every tick, so an end that comes early or twice shows at the
  // tick where it happens.
  for (int k = 0; k < 10; ++k) {
    ticks(1);
    EXPECT_NEAR(ball->x, expected[k], 1e-9) << "after tick " << k + 1;
    EXPECT_EQ(ends, k == 9 ? 1 : 0) << "after tick " << k + 1;
  }
  EXPECT_EQ(ball->x, 120) << "the goal itself, not a rounding of it";
  ticks(20);
  EXPECT_EQ(ball->x, 120);
  EXPECT_EQ(ends, 1) << "the end callback runs once";
  EXPECT_EQ(tweens.active(), 0);
}

TEST_F(TweensTest, EndCallbackSeesTheFinalValue) {
  // Starts at a value the tween never gives, so the check also fails if the callback does not run.
  double seen = -1;
  tweens.to(ball, rt::TweenProperty::Alpha, 0, 0.2, [&] { seen = ball->alpha; });
  ticks(5);
  EXPECT_EQ(seen, 0);
}

TEST_F(TweensTest, EachPropertyMovesItsOwnField) {
  struct Case {
    rt::TweenProperty property;
    // A pointer to a member lets one loop read the field that belongs to each property.
    double rt::DisplayObject::*field;
  };
  const Case cases[] = {
      {rt::TweenProperty::X, &rt::DisplayObject::x},
      {rt::TweenProperty::Y, &rt::DisplayObject::y},
      {rt::TweenProperty::Alpha, &rt::DisplayObject::alpha},
      {rt::TweenProperty::ScaleX, &rt::DisplayObject::scaleX},
      {rt::TweenProperty::ScaleY, &rt::DisplayObject::scaleY},
      {rt::TweenProperty::Rotation, &rt::DisplayObject::rotation},
  };
  for (const auto& c : cases) {
    auto o = std::make_shared<rt::DisplayObject>();
    // An untouched object gives the default values that the other five fields must still have. A
    // fresh target each round keeps earlier tweens out of the comparison.
    const rt::DisplayObject before;
    tweens.to(o, c.property, 7, 0.08);
    ticks(2);
    EXPECT_EQ((*o).*c.field, 7);
    for (const auto& other : cases) {
      if (other.field != c.field) {
        EXPECT_EQ((*o).*other.field, before.*other.field);
      }
    }
  }
}

TEST_F(TweensTest, StartsFromTheValueAtCreation) {
  ball->y = 50;
  tweens.to(ball, rt::TweenProperty::Y, 150, 0.4);
  ball->y = 0;  // the start was taken when the tween was made
  ticks(5);
  // Five of ten ticks is half the time, and the ease gives 0.75 there, so y is 125. Starting from
  // the later 0 it would be 112.5.
  EXPECT_NEAR(ball->y, 50 + 100 * 0.75, 1e-9);
}

TEST_F(TweensTest, FromToSetsTheStartAtOnce) {
  tweens.fromTo(ball, rt::TweenProperty::X, 300, 400, 0.4);
  EXPECT_EQ(ball->x, 300);
  ticks(10);
  EXPECT_EQ(ball->x, 400);
}

TEST_F(TweensTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
  int firstEnds = 0, secondEnds = 0, yEnds = 0;
  tweens.to(ball, rt::TweenProperty::X, 100, 0.4, [&] { ++firstEnds; });
  tweens.to(ball, rt::TweenProperty::Y, 100, 0.4, [&] { ++yEnds; });
  ticks(5);
  // Takes over at tick 5, when x is 75. Had the first tween gone on as well, it would have pulled
  // x towards 100 and raised its own counter.
  auto second = tweens.to(ball, rt::TweenProperty::X, -10, 0.2, [&] { ++secondEnds; });
  ticks(20);
  EXPECT_EQ(ball->x, -10);
  EXPECT_EQ(ball->y, 100) << "a tween of another property goes on";
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_EQ(yEnds, 1);
}

TEST_F(TweensTest, ATweenWhoseTargetIsGoneEndsSilently) {
  int ends = 0;
  auto t = tweens.to(ball, rt::TweenProperty::X, 100, 0.4, [&] { ++ends; });
  ticks(2);
  // Destroys the ball, so the tween must not keep its target alive. It then counts as neither
  // running nor finished, since finished means the goal was reached.
  ball.reset();
  ticks(20);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(t->running());
  EXPECT_FALSE(t->finished());
  EXPECT_EQ(tweens.active(), 0);
}

TEST_F(TweensTest, StopHaltsWhereItIsWithoutTheCallback) {
  int ends = 0;
  auto t = tweens.to(ball, rt::TweenProperty::X, 100, 0.4, [&] { ++ends; });
  ticks(5);
  t->stop();
  // Halfway in time, so x is 75 here, well short of the goal; a tween that jumped to its end or
  // went on would differ.
  const double at = ball->x;
  ticks(10);
  EXPECT_EQ(ball->x, at);
  EXPECT_EQ(ends, 0);
}

TEST_F(TweensTest, ClearStopsEverything) {
  int ends = 0;
  tweens.to(ball, rt::TweenProperty::X, 100, 0.4, [&] { ++ends; });
  tweens.to(ball, rt::TweenProperty::Y, 100, 0.4, [&] { ++ends; });
  tweens.clear();
  ticks(20);
  EXPECT_EQ(ball->x, 0);
  EXPECT_EQ(ends, 0);
}

TEST_F(TweensTest, EndCallbackMayStartTheNextTween) {
  std::vector<double> xs;
  tweens.to(ball, rt::TweenProperty::X, 100, 0.08,
            [&] { tweens.to(ball, rt::TweenProperty::X, 0, 0.08, [&] { xs.push_back(-1); }); });
  // The second callback pushes its -1 inside tick 4, before the loop records x for that tick. That
  // is why -1 stands before the first 0 and six ticks give seven entries.
  for (int i = 0; i < 6; ++i) {
    ticks(1);
    xs.push_back(ball->x);
  }
  // Out in two ticks; the way back begins on the tick after the first one ended.
  EXPECT_EQ(xs, (std::vector<double>{75, 100, 25, -1, 0, 0, 0}));
}

TEST_F(TweensTest, EndCallbackMayRestartTheSameProperty) {
  int rounds = 0;
  // The function captures itself by reference in order to pass itself on, so it must outlive the
  // tweens' last callback. Each round lasts one tick: the ends at ticks 1 and 2 start another, the
  // third does not.
  std::function<void()> again = [&] {
    if (++rounds < 3) tweens.fromTo(ball, rt::TweenProperty::Rotation, 0, 90, 0.04, again);
  };
  tweens.fromTo(ball, rt::TweenProperty::Rotation, 0, 90, 0.04, again);
  ticks(10);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(ball->rotation, 90);
}

TEST_F(TweensTest, AZeroLengthTweenLandsAtTheNextTick) {
  int ends = 0;
  // A length of zero still waits for a tick and must land on the goal without dividing by the
  // length.
  tweens.to(ball, rt::TweenProperty::ScaleX, 2, 0, [&] { ++ends; });
  EXPECT_EQ(ball->scaleX, 1);
  ticks(1);
  EXPECT_EQ(ball->scaleX, 2);
  EXPECT_EQ(ends, 1);
}

TEST_F(TweensTest, ATweenOfNothingDoesNothing) {
  int ends = 0;
  // A null target still gives back a handle that can be asked about its state.
  auto t = tweens.to(nullptr, rt::TweenProperty::X, 5, 0.1, [&] { ++ends; });
  ticks(5);
  EXPECT_FALSE(t->running());
  EXPECT_EQ(ends, 0);
}

TEST(TweenEase, IsQuadraticEaseOut) {
  for (double u : {0.0, 0.1, 0.5, 0.9, 1.0})
    EXPECT_DOUBLE_EQ(rt::Tween::ease(u), 1 - (1 - u) * (1 - u)) << u;
  // Times outside 0 to 1 are clamped; the bare formula would give -3 for -1 and 0 for 2.
  EXPECT_EQ(rt::Tween::ease(-1), 0);
  EXPECT_EQ(rt::Tween::ease(2), 1);
}

}  // namespace
