// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the white cat's differ in; a report after the
// first lost heart, and Replay from the time-up report.

#include "PawsTest.hpp"
#include "support/treatment_play_through_test.hpp"

namespace wct2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(PawsTest);

// 99 bar steps of 36 frames: the time-up report at 02:22, with no voice.
PawsTestPlayThrough::Table PawsTestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.injection(); },
      .plainReport = {{"SmileySound_WCT2", 1},
                      {"GoodJob_WCT2", 1}},  // the report's voice, after the end
      .clockReport = {{"GoodJob_WCT2", 1}},  // the three-heart voice
      .timeUpReport = {{"TryOnceAgain_WCT2", 0}},
      .exitPopup = {{"Doyouwanttoreturntohospitallobby_WCT2", 1}},
      .atStart = [](auto& t) { EXPECT_EQ(t.label("cat"), "sad") << "the cat comes in poorly"; },
      .afterTheLast = [](auto& t) { EXPECT_EQ(t.label("cat"), "happy"); },
      .atTimeUp =
          [](auto& t) {
            EXPECT_EQ(t.step()->toolCount, 1);
            EXPECT_EQ(t.text("clockcompletePopup.txtTime1"), "02:22");
          },
  };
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
