// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, and against the
// clock with the time running out, also with a tool on the finger.

#include "BT2Test.hpp"

namespace bt2_testing {
namespace {

TEST_F(BT2Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_BT2"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(BT2Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "10", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(label("panel1.scannerChk"), "blank");
  EXPECT_EQ(label("panel1.biscuitChk"), "uncheck");
  EXPECT_EQ(frame("panel1.food"), 1) << "each play chooses its food again";
  EXPECT_EQ(step()->sadSound, (std::vector<std::string>{"tollys1", "tollys2", "tollys3"}));
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// At bar frame 100 (99 clock seconds) the bar ends a treatment still running: no heart, the
// not-completed text, and Next returns without the cured flag. A tool on the finger then is let
// go in that same tick, so that the report's buttons answer at once.
TEST_F(BT2Test, TimeRunningOutLetsTheHeldToolGoAndEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  scanner();
  pressOn("panel2.brush");
  ASSERT_TRUE(step()->holding("Dbrush"));
  for (int i = 0; i < 300 && clip("gameBar")->currentFrame() < 99; ++i) driver.wait(25);
  ASSERT_TRUE(step()->holding("Dbrush"));
  for (int i = 0; i < 30 && !step()->levelUp(); ++i) driver.wait(1);
  ASSERT_TRUE(step()->levelUp());
  EXPECT_FALSE(step()->dragObject) << "let go in the tick the time ran out";
  EXPECT_TRUE(clip("panel2.brush")->visible);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(BT2Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  scanner();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::birdhappy);
}

// The meal's star ends the cure while an exit popup is open over the eating budgie: the report
// takes the popup's place, and its Next brings the budgie home cured.
TEST_F(BT2Test, TheLastStarBehindTheExitPopupStillEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  pickFrom("foodPanel", "panel1.food", "FD_apple");
  driver.wait(4);
  dropOn("panel1.food", "bird.hit");
  ASSERT_EQ(step()->patientPose(), "eat");
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 90);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(frame("exitPopup"), 1) << "nothing to press under the report";
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::birdhappy);
}

}  // namespace
}  // namespace bt2_testing
