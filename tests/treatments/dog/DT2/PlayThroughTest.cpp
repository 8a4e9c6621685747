// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock with its hearts by the bar's frame and Replay, with the time
// running out, and left by Yes on the exit popup.

#include "DT2Test.hpp"

namespace dt2_testing {
namespace {

TEST_F(DT2Test, CuredUntimedTheToyPlaysThroughTheEndDelayThenThePlainReport) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(label("dog"), "normalback");
  cureAllButTheLast();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_FALSE(step()->endGame) << "the music toy is still to come";
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  cureTheLast();
  EXPECT_EQ(label("dog"), "FD_guitar");
  EXPECT_EQ(plays("Guitar_DT2"), 1);
  driver.wait(98);
  EXPECT_EQ(frame("completePopup"), 1) << "the end delay is 100 ticks";
  waitUntil("completePopup", "end", 20);
  EXPECT_EQ(plays("LevelUp_DT2"), 1);
  EXPECT_EQ(stops("Guitar_DT2"), 1) << "the report stops the toy's tune";
  EXPECT_EQ(plays("StampSound_DT2"), 1);
  EXPECT_EQ(plays("IngameSound1_DT2"), 2) << "the music plays again under the report";
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::doghappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// The hearts left on the bar when the toy is given: before frame 50 three, before 75 two,
// before 100 one; each with its voice.
TEST_F(DT2Test, TheClockReportsHeartsByTheBarFrameOfTheEnd) {
  struct Row {
    int barFrame;
    int hearts;
    const char* voice;
  };
  const Row rows[] = {
      {1, 3, "GoodJob_DT2"}, {60, 2, "GreatEffort_DT2"}, {85, 1, "TryOnceAgain_DT2"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.barFrame);
    showTreatment(true);
    cureAllButTheLast();
    while (frame("gameBar") < r.barFrame) driver.wait(1);
    cureTheLast();
    waitUntil("clockcompletePopup", "end", 140);
    EXPECT_EQ(SWCClass::clockheartCollected, r.hearts);
    EXPECT_EQ(plays(r.voice), 1);
    EXPECT_TRUE(clip("clockcompletePopup.lHeart1")->visible);
    EXPECT_EQ(clip("clockcompletePopup.lHeart3")->visible, r.hearts == 3);
    tapOn("clockcompletePopup.btnNext");
    backToTheHub();
    EXPECT_TRUE(SWCClass::doghappy);
    SWCClass::doghappy = false;
    recorder().clear();
  }
}

TEST_F(DT2Test, ReplayStartsAFreshSceneTimedAgainWithNoToyChosen) {
  showTreatment(true);
  cureAll();
  waitUntil("clockcompletePopup", "end", 140);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "12", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(frame("gameBar"), 1);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_EQ(step()->foodName, "null");
  EXPECT_EQ(label("panel2.needleremoverChk"), "blank");
  EXPECT_EQ(label("panel1.magnifierChk"), "uncheck");
  EXPECT_EQ(label("dog"), "normalback");
  cureAll();
  waitUntil("clockcompletePopup", "end", 140);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::doghappy);
}

// At bar frame 100 (99 bar steps of 36 frames) the bar ends a treatment still running: no
// heart, the not-completed text, and Next returns without the cured flag.
TEST_F(DT2Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  SWCClass::clockheartCollected = 7;
  tweezers();
  pressOn("panel1.magnifier");  // held as the time runs out
  ASSERT_TRUE(step()->holding("Dmagnifier"));
  driver.wait(49 * 36 - 200);
  EXPECT_LT(frame("gameBar"), 50);
  driver.wait(240);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2) << "the first heart goes at bar frame 50";
  driver.wait(50 * 36);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(SWCClass::clockheartCollected, 7) << "left as it was";
  EXPECT_EQ(step()->dragObject, nullptr) << "the magnifier went back before the report";
  EXPECT_TRUE(clip("panel1.magnifier")->visible);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_FALSE(SWCClass::doghappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(DT2Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  tweezers();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
}

// Between the eighth star and the toy the treatment is not over: Yes on the exit popup (the back
// key opens it there) leaves the dog uncured.
TEST_F(DT2Test, YesBetweenTheEighthStarAndTheToyLeavesTheDogUncured) {
  showTreatment();
  cureAllButTheLast();
  ASSERT_EQ(step()->toolCount, 8);
  driver.back();
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::doghappy);
}

}  // namespace
}  // namespace dt2_testing
