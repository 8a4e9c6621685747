// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, against the clock
// with the time running out, and Yes on the exit popup.

#include "BT1Test.hpp"

namespace bt1_testing {
namespace {

TEST_F(BT1Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(step()->patientPose(), "sad");
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("LevelUp_BT1"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_BT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(BT1Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(plays("TollyGreatJobSound_BT1"), 1) << "the hearts' voice once";
  EXPECT_EQ(plays("SmileySound_BT1"), 1);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "10", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(label("panel2.laserChk"), "uncheck");
  EXPECT_EQ(label("panel2.injectionChk"), "blank");
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// The bar steps once a clock second: its first heart goes at second 49, so a cure finished
// after it earns two.
TEST_F(BT1Test, CuredAfterTheFirstHeartIsLostEarnsTwo) {
  showTreatment(true);
  cureAllButTheLast();
  while (step()->levelTime < 50) driver.wait(25);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2);
  cureTheLast();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 2);
  EXPECT_EQ(plays("GreatEffortSound_BT1"), 1);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart3")->visible);
}

// At clock second 99 (01:39) the bar's end ends a treatment still running: no heart, no voice,
// the not-completed text, and Next returns without the cured flag.
TEST_F(BT1Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  injection();
  driver.wait(98 * 25);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  driver.wait(25);
  EXPECT_EQ(step()->levelTime, 99);
  EXPECT_EQ(step()->childAs<rt::TextField>("clockcompletePopup.txtTime")->text, "01:39");
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(plays("Tryagain_BT1"), 0);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::birdhappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(BT1Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  thermometer();
  settle();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::birdhappy);
}

// The report comes over an exit popup left open in the end delay, and the cure still counts.
TEST_F(BT1Test, AnExitPopupOpenAtTheEndGivesWayToTheReport) {
  showTreatment();
  cureAllButTheLast();
  driver.wait(20);
  pressOn("panel2.tissue");
  const rt::Point beak = driver.centerOf("step.hitmouth");
  for (int i = 0; i < Step_BT1::TISSUE_MOVES; ++i) driver.move({beak.x + (i % 2), beak.y});
  ASSERT_TRUE(step()->endGame);
  step()->openExitPopup();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("exitPopup"), 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::birdhappy);
}

}  // namespace
}  // namespace bt1_testing
