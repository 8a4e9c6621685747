// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured and paid, against the clock to the clock report with its hearts, Replay, and the
// time running out.

#include "RabbitTest.hpp"

namespace rt1_testing {
namespace {

TEST_F(RabbitTest, CuredUntimedReportsPlainAndGoesBackToTheHubCuredAndPaid) {
  showTreatment();
  EXPECT_EQ(label("rabbit"), "shaking") << "the curtain opens on the shivering rabbit";
  EXPECT_EQ(plays("RabbitShake_RT1"), 1);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  int lastWaiting = -1;  // the end delay's count on the last frame without the report
  for (int i = 0; i < 100 && frame("completePopup") == 1; ++i) {
    lastWaiting = step()->timeCounter1;
    driver.wait();
  }
  EXPECT_EQ(lastWaiting, 19);
  EXPECT_EQ(step()->timeCounter1, 20) << "the report opens on the end delay's 20th frame";
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(plays("LevelUp_RT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(RabbitTest, CuredAgainstTheClockReportsThreeHeartsAndGoesBackCured) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(RabbitTest, ReplayStartsAFreshSceneWithEverythingToDoAgain) {
  showTreatment(true);
  cureAll();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  auto old = step();
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", std::to_string(Step_RT1::CURTAIN_OPEN), 20);
  ASSERT_NE(step(), old);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(label("panel1.towelChk"), "blank");
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
  EXPECT_EQ(label("panel2.sprayChk"), "uncheck");
  EXPECT_EQ(frame(on("d1")), 1) << "the dust is back";
  EXPECT_FALSE(step()->done("n1"));
  EXPECT_FALSE(SWCClass::rabbithappy);
  // The new scene plays through to its report again.
  cureAll();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_TRUE(SWCClass::rabbithappy);
}

TEST_F(RabbitTest, TimeUpShowsTheNotCompleteReportAndNextLeavesWithoutTheCure) {
  showTreatment(true);
  towel();
  driver.until("step.clockcompletePopup", "label", "end", 99 * 51 + 60);
  EXPECT_EQ(label("gameBar"), "end");
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "no heart left, none written";
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::rabbithappy);
}

TEST_F(RabbitTest, YesOnTheExitPopupLeavesByTheLiftWithoutTheCure) {
  showTreatment();
  towel();
  tapOn("btn_Back");
  driver.until("step.exitPopup", "label", "end", 20);
  tapOn("exitPopup.btnYes");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::rabbithappy);
}

}  // namespace
}  // namespace rt1_testing
