// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, against the clock
// with the time running out, and Yes on the exit popup.

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

TEST_F(PT1Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(step()->patientPose(), "shaking");
  cureAll();
  EXPECT_EQ(step()->toolCount, 7);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the seventh star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("completePopup"), 7) << "the plain report answers one frame later";
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_PT1"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_PT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(PT1Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(plays("TollyGreatJobSound_PT1"), 1) << "the hearts' voice once";
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "7", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(label("panel2.heartmachineChk"), "blank");
  EXPECT_EQ(label("panel1.shockmachineChk"), "uncheck");
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// At bar frame 100 (99 bar steps of 51 frames) the bar ends a treatment still running: no
// heart, the not-completed text, and Next returns without the cured flag.
TEST_F(PT1Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  heartMonitor();
  driver.wait(99 * 51 + 5);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(PT1Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  heartMonitor();
  settle();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::parrothappy);
}

}  // namespace
}  // namespace pt1_testing
