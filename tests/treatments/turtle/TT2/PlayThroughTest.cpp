// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts, and against the clock with
// the time running out.

#include "TT2Test.hpp"

namespace tt2_testing {
namespace {

TEST_F(TT2Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_TT2"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

}  // namespace
}  // namespace tt2_testing

namespace tt2_testing {
namespace {

TEST_F(TT2Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(plays("TollyGreatJobSound_TT2"), 1);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "10", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(label("panel1.towelChk"), "blank");
  EXPECT_EQ(label("panel1.lotionChk"), "uncheck");
  EXPECT_EQ(label("panel2.bandageChk"), "uncheck");
  EXPECT_FALSE(SWCClass::turtlehappy) << "Replay leaves no cured flag";
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// One bar step a clock second: the hearts go at 00:49 and 01:14, the time is up at 01:39 with
// no heart, the not-completed text, and Next returns without the cured flag.
TEST_F(TT2Test, AgainstTheClockHeartsGoAtTheirSecondsAndTheTimeRunsOut) {
  showTreatment(true);
  towel();
  struct Mark {
    int second;
    const char* heart;
  };
  for (const Mark& m : {Mark{49, "gameBar.bHeart1"}, Mark{74, "gameBar.bHeart2"}}) {
    while (step()->levelTime < m.second - 1) driver.wait(1);
    EXPECT_EQ(frame(m.heart), 1) << "whole before " << m.second;
    recorder().clear();
    while (step()->levelTime < m.second) driver.wait(1);
    EXPECT_EQ(frame("gameBar"), m.second + 1);
    EXPECT_EQ(frame(m.heart), 2) << "lost at " << m.second;
    EXPECT_EQ(plays("SmileySound_TT2"), 1);
  }
  while (step()->levelTime < 99) driver.wait(1);
  EXPECT_EQ(label("gameBar"), "end");
  waitUntil("clockcompletePopup", "end", 20);
  EXPECT_EQ(step()->childAs<rt::TextField>("clockcompletePopup.txtTime1")->text, "01:39");
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::turtlehappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// The time runs out while a thorn rides on the finger: the report comes, the thorn reaching the
// tray afterwards hangs no empty tweezers on the finger, and Next still answers.
TEST_F(TT2Test, TheTimeRunningOutWhileAThornIsCarriedLeavesTheReportFree) {
  showTreatment(true);
  pressOn("panel1.needleremover");
  moveTo(thorn(1));
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  while (step()->levelTime < 99) driver.wait(1);
  waitUntil("clockcompletePopup", "end", 20);
  moveTo("tray.intray");
  EXPECT_FALSE(step()->holding("Dneedleremover")) << "nothing hung on the finger after the end";
  releaseOn("tray.intray");
  EXPECT_FALSE(step()->dragObject);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::turtlehappy);
}

TEST_F(TT2Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  towel();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::turtlehappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
}

// The capsule's eating ends behind an exit popup opened meanwhile: the eighth star still comes,
// the report takes the popup's place, and its Next brings the turtle home cured.
TEST_F(TT2Test, TheLastStarBehindTheExitPopupStillEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  dropOn("panel2.capsule", "hitmouth");
  ASSERT_TRUE(step()->busy) << "eating";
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
}  // namespace tt2_testing
