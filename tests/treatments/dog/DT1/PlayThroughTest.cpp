// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock with its hearts by the bar's frame and Replay, with the time
// running out, and left by Yes on the exit popup.

#include "DT1Test.hpp"

namespace dt1_testing {
namespace {

TEST_F(DT1Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("LevelUp_DT1"), 1);
  EXPECT_EQ(plays("StampSound_DT1"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::doghappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// The hearts left on the bar when the last star comes: before frame 50 three, before 75 two,
// before 100 one; each with its voice.
TEST_F(DT1Test, TheClockReportsHeartsByTheBarFrameOfTheLastStar) {
  struct Row {
    int barFrame;
    int hearts;
    const char* voice;
  };
  const Row rows[] = {{1, 3, "GoodJob_DT1"}, {60, 2, "Goodtry_DT1"}, {85, 1, "TryOnceAgain_DT1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.barFrame);
    showTreatment(true);
    cureAllButTheLast();
    while (frame("gameBar") < r.barFrame) driver.wait(1);
    cureTheLast();
    waitUntil("clockcompletePopup", "end", 60);
    EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
    EXPECT_EQ(plays(r.voice), 1);
    EXPECT_EQ(clip("clockcompletePopup.lHeart1")->visible, true);
    EXPECT_EQ(clip("clockcompletePopup.lHeart3")->visible, r.hearts == 3);
    tapOn("clockcompletePopup.btnNext");
    backToTheHub();
    EXPECT_TRUE(SWCClass::doghappy);
    SWCClass::doghappy = false;
    recorder().clear();
  }
}

TEST_F(DT1Test, ReplayStartsAFreshSceneTimedAgain) {
  showTreatment(true);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "8", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(frame("gameBar"), 1);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(label("panel2.bugremoverChk"), "uncheck");
  EXPECT_EQ(label("dog"), "sad");
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::doghappy);
}

// At bar frame 100 (99 bar steps of 36 frames) the bar ends a treatment still running: no
// heart, the not-completed text, and Next returns without the cured flag.
TEST_F(DT1Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  SWCClass::clockheartCollected = 7;
  magnifier();
  driver.wait(49 * 36 - 30);
  EXPECT_LT(frame("gameBar"), 50);
  driver.wait(40);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2) << "the first heart goes at bar frame 50";
  driver.wait(50 * 36);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 7) << "left as it was";
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_FALSE(SWCClass::doghappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(DT1Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  magnifier();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
}

// The meal's last bite comes behind an exit popup opened by the back key: the report takes the
// popup's place and its Next brings the dog home cured.
TEST_F(DT1Test, TheLastStarBehindTheExitPopupStillEndsInTheReport) {
  showTreatment();
  cureAllButTheLast();
  openCookingGame();
  cook();
  dropOn("panel2.chicken", "bodyhit");
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("completePopup", "end", 90);
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_EQ(frame("exitPopup"), 1) << "nothing to press under the report";
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::doghappy);
}

}  // namespace
}  // namespace dt1_testing
