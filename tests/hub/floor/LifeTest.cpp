// The floor's life: set up before it has a parent, shown, and taken down, after which it
// hears nothing more, also in the middle of a clip's run.

#include <gtest/gtest.h>

#include "hub/floor/FloorTest.hpp"

namespace floor_testing {
namespace {

TEST_F(FloorTest, SetUpBeforeItHasAParentAndRunsOnceShown) {
  auto f = rt::make<Step_GamePlay>();
  f->init();
  EXPECT_TRUE(f->isStart);
  EXPECT_EQ(f->GameState_Step, "menu");
  hub->addChildAt(f, 0);
  floor = f;
  driver.wait(3);
  EXPECT_FALSE(floor->isStart) << "the first tick's work has run";
}

TEST_F(FloorTest, AFloorTakenDownHearsNothingMore) {
  showFloor();
  // The door's opening run is under way when the floor goes.
  clip("bg.door")->gotoAndStop(2);
  std::weak_ptr<Step_GamePlay> gone = floor;
  auto held = floor;  // a floor still held after removal
  takeFloorDown();
  floor.reset();
  const bool canClickBefore = held->canClick;
  held->GameState_Step = "petInfo";
  driver.wait(10);
  stage->keyDown(rt::Key::BACK);
  driver.wait(1);
  EXPECT_EQ(held->GameState_Step, "petInfo") << "the back key does not reach a floor taken down";
  EXPECT_EQ(held->canClick, canClickBefore) << "the door's run did not report to the floor";
  EXPECT_FALSE(held->isPlaying());
  EXPECT_EQ(held->childAs<rt::Clip>("bg.door")->currentFrame(), 2) << "every clip stopped";
  held.reset();
  driver.wait(1);
  EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace floor_testing
