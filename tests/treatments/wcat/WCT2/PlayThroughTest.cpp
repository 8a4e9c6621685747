// The whole treatment played as a player plays it: untimed to the plain report and back to the
// hub cured; against the clock to the clock report with its hearts; the time running out; and
// the ways out that give no cure (Yes during play) or a fresh start (Replay).

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

TEST_F(PawsTest, CuredUntimedReportsPlainAndGoesBackToTheHubCured) {
  showTreatment();
  EXPECT_FALSE(clip("gameBar")->visible);
  EXPECT_EQ(label("cat"), "sad") << "the cat comes in poorly";
  cureAll();
  EXPECT_TRUE(step()->endGame);
  EXPECT_FALSE(shows("btn_Back"));
  EXPECT_EQ(label("cat"), "happy");
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("clockcompletePopup"), 1);
  EXPECT_EQ(SWCClass::clockheartCollected, 1);
  EXPECT_EQ(plays("LevelUp_WCT2"), 1);
  EXPECT_EQ(plays("SmileySound_WCT2"), 1);
  EXPECT_EQ(plays("GoodJob_WCT2"), 1) << "the report's voice, after the end";
  EXPECT_FALSE(SWCClass::wcathappy) << "nothing is handed over before Next";
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::wcathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(PawsTest, CuredAgainstTheClockReportsThreeHearts) {
  showTreatment(true);
  EXPECT_TRUE(clip("gameBar")->visible);
  cureAll();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 1);
  EXPECT_EQ(plays("GoodJob_WCT2"), 1) << "the three-heart voice, after the end";
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::wcathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// 99 bar steps of 36 frames: the clock report with no heart at 02:22, and Next gives no cure.
TEST_F(PawsTest, TimeUpShowsTheClockReportWithoutHeartsAndGivesNoCure) {
  showTreatment(true);
  SWCClass::clockheartCollected = 0;
  injection();
  waitUntil("clockcompletePopup", "end", 99 * 36 + 20);
  EXPECT_EQ(label("gameBar"), "end");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(text("clockcompletePopup.txtTime1"), "02:22");
  EXPECT_EQ(frame("clockcompletePopup.levelTxt"), 2);
  EXPECT_TRUE(step()->isNotComplete);
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "left as it was";
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shows("clockcompletePopup.lHeart" + std::to_string(i)));
  EXPECT_EQ(plays("TryOnceAgain_WCT2"), 0) << "no voice without a heart";
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
}

// The first heart goes at 01:10 (49 bar steps): a report after that gives two.
TEST_F(PawsTest, AReportAfterTheFirstLostHeartGivesTwo) {
  showTreatment(true);
  cureAllButTheLast();
  driver.until("step.gameBar", "frame", "50", 50 * 36);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2);
  cureTheLast();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 2);
  EXPECT_EQ(plays("Goodtry_WCT2"), 1);
  EXPECT_TRUE(shows("clockcompletePopup.lHeart2"));
  EXPECT_FALSE(shows("clockcompletePopup.lHeart3"));
}

TEST_F(PawsTest, YesDuringPlayReturnsByTheLiftUncured) {
  showTreatment();
  SWCClass::clockheartCollected = 0;
  injection();
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  EXPECT_EQ(plays("Doyouwanttoreturntohospitallobby_WCT2"), 1);
  tapOn("exitPopup.btnYes");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
  EXPECT_EQ(SWCClass::clockheartCollected, 0) << "untouched";
}

TEST_F(PawsTest, ReplayStartsAFreshSceneAgainstTheClockWithTheMusicFromItsStart) {
  showTreatment(true);
  SWCClass::clockheartCollected = 0;
  waitUntil("clockcompletePopup", "end", 99 * 36 + 20);
  const auto old = step();
  const int musicStarts = plays("IngameSound1_WCT2");
  tapOn("clockcompletePopup.btnReplay");
  driver.wait(2);
  ASSERT_NE(step(), old);
  EXPECT_EQ(step()->toolCount, 0);
  EXPECT_EQ(step()->levelTime, 0);
  EXPECT_FALSE(WCT2::statics.levelup) << "the fresh scene clears the end";
  EXPECT_TRUE(SWCClass::isClockMode) << "Replay keeps the clock";
  EXPECT_EQ(plays("IngameSound1_WCT2"), musicStarts + 1);
  EXPECT_FALSE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::wcathappy);
  EXPECT_EQ(shown(), "WCT2");
  driver.until("step.curtain", "frame", "10", 20);
  injection();  // the fresh scene plays
  EXPECT_EQ(step()->toolCount, 1);
}

}  // namespace
}  // namespace wct2_testing
