// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured; against the clock to the clock report with its hearts; the time running out; and
// the ways out that give no cure (Yes during play) or a fresh start (Replay).

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

TEST_F(BurnsTest, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(plays("CatScream_WCT1"), 1) << "the curtain opens on a scream";
  cureAll();
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(shows("btn_Back"));
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  EXPECT_EQ(plays("LevelUp_WCT1"), 1);
  EXPECT_FALSE(SWCClass::wcathappy) << "nothing is handed over before Next";
  tapOn("completePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::wcathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(BurnsTest, CuredAgainstTheClockReportsThreeHearts) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_WCT1"), 1) << "the three-heart voice, after the end";
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::wcathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// 99 bar steps of 41 frames: the clock report with no heart at 02:42, and Next gives no cure.
TEST_F(BurnsTest, TimeUpShowsTheClockReportWithoutHeartsAndGivesNoCure) {
  showTreatment(true);
  SWCClass::clockheartCollected = 0;
  fan();
  waitUntil("clockcompletePopup", "end", 99 * 41 + 20);
  EXPECT_EQ(label("gameBar"), "end");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(text("clockcompletePopup.txtTime1"), "02:42");
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "left as it was";
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shows("clockcompletePopup.lHeart" + std::to_string(i)));
  tapOn("clockcompletePopup.btnNext");
  waitForHub();
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
}

TEST_F(BurnsTest, YesDuringPlayReturnsByTheLiftUncured) {
  showTreatment();
  fan();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
}

// The back key still opens the exit popup over a report; Yes there counts as the report's Next.
TEST_F(BurnsTest, BackKeyOverTheReportOpensTheExitPopupAndYesCures) {
  showTreatment();
  cureAll();
  waitUntil("completePopup", "end", 60);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnYes");
  waitForHub();
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_TRUE(SWCClass::wcathappy);
}

TEST_F(BurnsTest, ReplayStartsAFreshSceneAgainstTheClockWithTheMusicFromItsStart) {
  showTreatment(true);
  SWCClass::clockheartCollected = 0;
  waitUntil("clockcompletePopup", "end", 99 * 41 + 20);
  const auto old = step();
  const int musicStarts = plays("IngameSound1_WCT1");
  tapOn("clockcompletePopup.btnReplay");
  driver.wait(2);
  ASSERT_NE(step(), old);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_TRUE(SWCClass::isClockMode) << "Replay keeps the clock";
  EXPECT_EQ(plays("IngameSound1_WCT1"), musicStarts + 1);
  EXPECT_FALSE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
  EXPECT_EQ(shown(), "WCT1");
}

}  // namespace
}  // namespace wct1_testing
