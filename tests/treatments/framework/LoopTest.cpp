// The per-frame loop as a list of blocks, and the back key by state.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// Two of the blocks are tests that can end the frame: ReturnOnLevelUp stands between a and b,
// ReturnOnPause between b and c. The marks that ran therefore show how far the frame got.
// IdlePrompt between c and d ends nothing.
TEST_F(TreatmentTest, TheLoopRunsItsBlocksInTheTreatmentsOrderAndStopsAtItsTests) {
  showTreatment();
  auto s = step();
  std::vector<std::string> ran;
  // Builds a block that notes its name when the loop reaches it. The name is captured by value
  // because the parameter is gone by the time the block runs.
  auto mark = [&](std::string name) { return own(name, [&ran, name] { ran.push_back(name); }); };
  s->loop = {Block::BackPermission, mark("a"), Block::ReturnOnLevelUp, mark("b"),
             Block::ReturnOnPause,  mark("c"), Block::IdlePrompt,      mark("d")};
  driver.wait(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
  ran.clear();
  FKT::statics.Paused = true;
  driver.wait(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"})) << "the pause test ends the frame's work";
  ran.clear();
  // Paused is still true here, so the list shortens to "a" because the levelup test comes earlier
  // in the loop than the pause test.
  FKT::statics.levelup = true;
  driver.wait(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"})) << "the report's levelup ends it earlier";
}

TEST_F(TreatmentTest, BackPermissionFollowsTheBlockingStatesEvenAfterTheReport) {
  showTreatment();
  auto s = step();
  struct Case {
    std::string state;
    bool before;
    bool after;
  };
  // Where the state decides, "before" is the opposite of "after", so a block that did nothing
  // would fail. "foodPanel" is in neither group and appears with both values to show that the
  // permission is left as it was.
  const Case cases[] = {
      {"writingPad", true, false}, {"exitPopup", true, false}, {"zoomScreen", true, false},
      {"menu", false, true},       {"foodPanel", true, true},  {"foodPanel", false, false},
  };
  FKT::statics.levelup = true;
  for (const Case& c : cases) {
    s->GameState_T = c.state;
    // canBackApp is static and keeps the last case's result, so it is set anew for each row.
    SWCClass::canBackApp = c.before;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, c.after) << c.state;
  }
}

TEST_F(TreatmentTest, TheBackKeyActsByStateAndNeverLeavesTheGameFromATreatment) {
  showTreatment();
  auto s = step();
  // "menu": the exit popup opens on top, the prompt starts again from 0.
  s->waitTime = 70;
  driver.back();
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "exitPopup");
  EXPECT_GE(clip("exitPopup")->currentFrame(), 2);
  EXPECT_EQ(s->getChildIndex(clip("exitPopup").get()), s->numChildren() - 1);
  EXPECT_TRUE(s->isWaitP);
  // Allows for the few frames driven since the restart; a counter that had gone on from 70 would
  // be far above it.
  EXPECT_LE(s->waitTime, 2);
  // "exitPopup": closed at once.
  driver.back();
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_EQ(clip("exitPopup")->currentFrame(), 1);
  // "writingPad": the checklist closes at once.
  driver.tap("step.writingPad");
  ASSERT_EQ(s->GameState_T, "writingPad");
  driver.back();
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_EQ(clip("checklistPanel")->currentFrame(), 1);
  // The treatment's own overlay row.
  driver.tap("step.panel2.lens");
  EXPECT_EQ(s->GameState_T, "zoomScreen");
  driver.until("step.zoomPanel", "label", "end", 10);
  // The close-up is shown on the scene's frame 2, so the back key has to return the scene to frame
  // 1 as well as the state to "menu".
  EXPECT_EQ(s->currentFrame(), 2);
  driver.back();
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "menu");
  EXPECT_EQ(s->currentFrame(), 1);
  EXPECT_FALSE(stage->application().exitRequested());
}

TEST_F(TreatmentTest, AfterTheLastStarInAnOverlayTheBackKeyDoesNothingAndStillDoesNotLeave) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  rubCotton();
  dropOnPatient("panel2.pills");
  driver.tap("step.panel2.lens");
  driver.until("step.zoomPanel", "label", "end", 10);
  driver.tap("step.zoomPanel.germ1");
  driver.tap("step.zoomPanel.germ2");  // the last star, inside the close-up
  ASSERT_TRUE(s->endGame);
  // The overlay's state still blocks leaving although the game has ended, so the press below must
  // neither close the close-up nor reach the application's exit.
  ASSERT_FALSE(SWCClass::canBackApp);
  driver.back();
  driver.wait(1);
  EXPECT_EQ(s->GameState_T, "zoomScreen");
  EXPECT_FALSE(stage->application().exitRequested());
  // Paused: the key is still kept from leaving.
  driver.deactivate();
  driver.wait(1);
  // Set by hand after the paused frame, so the press meets a refused permission whatever that
  // frame left there.
  SWCClass::canBackApp = false;
  driver.back();
  driver.wait(1);
  EXPECT_FALSE(stage->application().exitRequested());
}

}  // namespace
}  // namespace treatment_testing
