// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts, and against the clock with
// the time running out.

#include "TT1Test.hpp"

namespace tt1_testing {
namespace {

TEST_F(TT1Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_TT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TT1Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "9", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(label("panel1.towelChk"), "blank");
  EXPECT_EQ(label("panel2.polisherChk"), "uncheck");
  EXPECT_EQ(SWCClass::clockheartCollected, 3) << "kept until the next report writes it";
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// At bar frame 100 (99 bar steps of 41 frames) the bar ends a treatment still running: no
// heart, the not-completed text, and Next returns without the cured flag.
TEST_F(TT1Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  towel();
  driver.wait(99 * 41 + 5);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TT1Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  towel();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::turtlehappy);
}

// The polish's glow ends behind an exit popup opened over the shining shell: the eighth star
// still comes, the report takes the popup's place, and its Next brings the turtle home cured.
TEST_F(TT1Test, TheLastStarBehindTheExitPopupStillEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  pressOn("panel2.polisher");
  for (int i = 1; i <= Step_TT1::POLISH_AREAS; ++i) moveTo("backhit" + std::to_string(i));
  driver.release(stage->pointer());
  ASSERT_TRUE(step()->isPolishDone);
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 90);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(frame("exitPopup"), 1) << "nothing to press under the report";
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::turtlehappy);
}

}  // namespace
}  // namespace tt1_testing
