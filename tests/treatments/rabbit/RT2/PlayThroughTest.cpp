// The whole cure as a player plays it, and what the shell holds when the scene hands over: after
// Next on either report, after Yes on the exit popup, and after Replay.

#include "TeethTest.hpp"
#include "rt/text_field.hpp"

namespace rt2_testing {
namespace {

TEST_F(TeethTest, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_EQ(label("rabbit"), "shaking");
  SWCClass::clockheartCollected = 0;
  ASSERT_NO_FATAL_FAILURE(cureAll());
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible);
  driver.until("step.completePopup", "label", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  EXPECT_EQ(plays("LevelUp_RT2"), 1);
  EXPECT_GE(plays("TollyGreatJobSound_RT2"), 1) << "the plain report's voice";
  tapOn("completePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TeethTest, CuredAgainstTheClockReportsThreeHearts) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  ASSERT_NO_FATAL_FAILURE(cureAll());
  driver.until("step.clockcompletePopup", "label", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// Time up: 99 bar steps of 51 frames, the report says so, no heart, no cured flag.
TEST_F(TeethTest, TimeRunningOutReportsNotDoneAndSendsTheRabbitBackUncured) {
  showTreatment(true);
  SWCClass::clockheartCollected = 7;  // what the previous treatment left
  ASSERT_NO_FATAL_FAILURE(injection());
  driver.until("step.clockcompletePopup", "label", "end", 99 * 51 + 30);
  EXPECT_EQ(step()->levelTime, 201) << "the time is up after 99 bar steps";
  EXPECT_EQ(step()->childAs<rt::TextField>("clockcompletePopup.txtTime1")->text, "03:21");
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 7) << "no heart is written";
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::rabbithappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(TeethTest, YesOnTheExitPopupLeavesByTheLiftUncured) {
  showTreatment();
  SWCClass::clockheartCollected = 0;
  ASSERT_NO_FATAL_FAILURE(injection());
  tapOn("btn_Back");
  driver.until("step.exitPopup", "label", "end", 10);
  tapOn("exitPopup.btnYes");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::rabbithappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
}

// Replay builds a new scene: the clock at 00:00, a full bar, no star, every count at 0 (the
// shower's washed foams too); the hearts of the first report stay until the next one.
TEST_F(TeethTest, ReplayStartsAFreshSceneAndKeepsTheFirstReportsHearts) {
  showTreatment(true);
  ASSERT_NO_FATAL_FAILURE(cureAll());
  driver.until("step.clockcompletePopup", "label", "end", 60);
  ASSERT_EQ(SWCClass::clockheartCollected, 3);
  auto first = step();
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "6", 20);
  ASSERT_NE(step(), first);
  EXPECT_EQ(shown(), "RT2");
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->showerCount, 0);
  EXPECT_FALSE(step()->isToothPasteDone);
  EXPECT_EQ(frame("gameBar"), 1);
  EXPECT_EQ(label("panel2.showerChk"), "uncheck");
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_FALSE(SWCClass::isLiftReturn);
  // The shower needs its six foams again in the new scene.
  ASSERT_NO_FATAL_FAILURE(firstFour());
  mixPaste();
  brushing();
  pressOn("panel2.shower");
  moveAt(onMouth(layout_rt2::kAreas[0]), Step_RT2::SHOWER_RUBS);
  EXPECT_EQ(step()->showerCount, 1);
}

}  // namespace
}  // namespace rt2_testing
