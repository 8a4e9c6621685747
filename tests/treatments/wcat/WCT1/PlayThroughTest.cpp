// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the white cat's differ in; the back key over
// the report, and Replay from the time-up report.

#include "BurnsTest.hpp"
#include "support/treatment_play_through_test.hpp"

namespace wct1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(BurnsTest);

// 99 bar steps of 41 frames: the time-up report at 02:42.
BurnsTestPlayThrough::Table BurnsTestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.fan(); },
      .clockReport = {{"TollyGreatJobSound_WCT1", 1}},  // the three-heart voice, after the end
      .atStart =
          [](auto& t) {
            EXPECT_EQ(t.plays("CatScream_WCT1"), 1) << "the curtain opens on a scream";
          },
      .atTimeUp =
          [](auto& t) {
            EXPECT_EQ(t.step()->toolCount, 1);
            EXPECT_EQ(t.text("clockcompletePopup.txtTime1"), "02:42");
          },
  };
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
