// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured, against the clock to the clock report with its hearts and Replay, against the clock
// with the time running out, and Yes on the exit popup.

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

TEST_F(PT2Test, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  cureAll();
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(step()->child("btn_Back")->visible) << "the eighth star hides the back button";
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("LevelUp_PT2"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_PT2"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(PT2Test, CuredAgainstTheClockReportsThreeHeartsAndReplayStartsAfresh) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(plays("TollyGreatJobSound_PT2"), 1) << "the hearts' voice once";
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "6", 20);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(label("panel2.iceChk"), "blank");
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
  EXPECT_FALSE(SWCClass::parrothappy) << "Replay writes nothing on the shell";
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
TEST_F(PT2Test, TimeRunningOutEndsWithoutHeartOrCuredFlag) {
  showTreatment(true);
  ice();
  driver.wait(99 * 51 + 5);
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart1")->visible);
  EXPECT_EQ(plays("TollyGreatJobSound_PT2") + plays("GreatEffortSound_PT2") + plays("Tryagain_PT2"),
            0)
      << "no report voice";
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::parrothappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(PT2Test, YesOnTheExitPopupReturnsWithoutTheCuredFlag) {
  showTreatment();
  ice();
  settle();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::parrothappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0);
}

}  // namespace
}  // namespace pt2_testing
