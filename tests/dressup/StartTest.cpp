// The dress-up screen is made and started before it has a parent, as the hub does.

#include <gtest/gtest.h>

#include "dressup/Dressup_GamePlay.hpp"
#include "rt/clip.hpp"
#include "support/stage_fixture.hpp"

namespace {

class DressupStartTest : public testing_support::StageTest {};

TEST_F(DressupStartTest, InitRunsWithoutAParentAndTheScreenThenShows) {
  auto screen = rt::make<Dressup_GamePlay>();
  screen->init();
  EXPECT_EQ(screen->parent(), nullptr);
  stage->addChild(screen);
  driver.wait(3);
  EXPECT_TRUE(stage->errors().empty());
  EXPECT_EQ(screen->GameState_Dressup, "menu");
}

}  // namespace
