// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, against the clock
// with the time running out, and left by the exit popup's Yes.

#include "FT2Test.hpp"

namespace ft2_testing {
namespace {

TEST_F(FT2Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 6);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the sixth star hides the back arrow";
  EXPECT_EQ(plays("LevelUp_FT2"), 0) << "the end comes 20 frames after the sixth star";
  driver.wait(20);
  EXPECT_EQ(plays("LevelUp_FT2"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1) << "written as the report opens";
  waitUntil("completePopup", "end", 20);
  EXPECT_EQ(plays("StampSound_FT2"), 1);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  tapOn("completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::fishhappy);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

// The end delay lets the bar run on: the hearts are counted at the clock report's frame 5.
TEST_F(FT2Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_TRUE(clip("clockcompletePopup.lHeart3")->visible);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "6", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(label("panel1.xraymachineChk"), "blank");
  EXPECT_EQ(label("panel1.toyChk"), "uncheck");
  EXPECT_EQ(label("panel2.foodChk"), "uncheck");
  EXPECT_EQ(SWCClass::clockheartCollected, 3) << "kept until the next report writes it";
  EXPECT_FALSE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::fishhappy);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::fishhappy);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

// The bar loses its hearts at frames 50 and 75 and ends the treatment at 100: 99 bar steps of
// 46 frames. No heart, the time-up text, and Next returns without the cured flag.
TEST_F(FT2Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  SWCClass::clockheartCollected = 2;  // the last treatment's hearts
  showTreatment(true);
  ointment();
  driver.wait(49 * 46 - 60);
  EXPECT_EQ(frame("gameBar.bHeart1"), 1);
  driver.until("step.gameBar", "frame", "50", 80);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2);
  waitUntil("clockcompletePopup", "end", 51 * 46);
  EXPECT_EQ(label("gameBar"), "end");
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 2) << "left as it was";
  tapOn("clockcompletePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::fishhappy);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

TEST_F(FT2Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  SWCClass::clockheartCollected = 0;
  showTreatment();
  cotton();
  tapOn("btn_Back");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::fishhappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

// The last portion is being eaten when the back key opens the exit popup: the sixth star still
// comes, the report takes the popup's place, and its Next brings the goldfish home cured.
TEST_F(FT2Test, TheLastStarBehindTheExitPopupStillEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  driver.back();  // the chosen toy left the state at "toyPanel": this back returns to free play
  ASSERT_EQ(step()->GameState_T, "menu");
  feedAt("hitleft");
  feedAt("hitcenter");
  dropOn("panel2.food", "hitright");
  moveTo("tank.food3");
  ASSERT_TRUE(step()->busy) << "the fish eats the last portion";
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(step()->toolCount, 6);
  EXPECT_EQ(frame("exitPopup"), 1) << "nothing to press under the report";
  tapOn("completePopup.btnNext");
  EXPECT_TRUE(SWCClass::fishhappy);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace ft2_testing
