// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the budgie's differ in, a cure finished after
// the first heart is lost, and an exit popup open at the end.

#include "BT1Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace bt1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(BT1Test);

// The bar steps once a clock second: the time is up at 01:39, with no voice.
BT1TestPlayThrough::Table BT1TestPlayThrough::table() {
  return {
      .firstStep =
          [](auto& t) {
            t.thermometer();
            t.settle();
          },
      .plainReport = {{"TollyGreatJobSound_BT1", 1}},
      .clockReport = {{"TollyGreatJobSound_BT1", 1}, {"SmileySound_BT1", 1}},
      .timeUpReport = {{"Tryagain_BT1", 0}},
      .afresh = {{"panel2.laserChk", "uncheck"}, {"panel2.injectionChk", "blank"}},
      .atStart = [](auto& t) { EXPECT_EQ(t.step()->patientPose(), "sad"); },
      .atTimeUp =
          [](auto& t) {
            EXPECT_EQ(t.step()->levelTime, 99);
            EXPECT_EQ(t.step()->template childAs<rt::TextField>("clockcompletePopup.txtTime")->text,
                      "01:39");
          },
  };
}

// The bar steps once a clock second: its first heart goes at second 49, so a cure finished
// after it earns two.
TEST_F(BT1Test, CuredAfterTheFirstHeartIsLostEarnsTwo) {
  showTreatment(true);
  cureAllButTheLast();
  while (step()->levelTime < 50) driver.wait(25);
  EXPECT_EQ(frame("gameBar.bHeart1"), 2);
  cureTheLast();
  waitUntil("clockcompletePopup", "end", 60);
  EXPECT_EQ(SWCClass::clockheartCollected, 2);
  EXPECT_EQ(plays("GreatEffortSound_BT1"), 1);
  EXPECT_FALSE(clip("clockcompletePopup.lHeart3")->visible);
}

// The report comes over an exit popup left open in the end delay, and the cure still counts.
TEST_F(BT1Test, AnExitPopupOpenAtTheEndGivesWayToTheReport) {
  showTreatment();
  cureAllButTheLast();
  driver.wait(20);
  pressOn("panel2.tissue");
  const rt::Point beak = driver.centerOf("step.hitmouth");
  for (int i = 0; i < Step_BT1::TISSUE_MOVES; ++i) driver.move({beak.x + (i % 2), beak.y});
  ASSERT_TRUE(step()->endGame);
  step()->openExitPopup();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(frame("exitPopup"), 1);
  tapOn("completePopup.btnNext");
  backToTheHub();
  EXPECT_TRUE(SWCClass::birdhappy);
}

}  // namespace
}  // namespace bt1_testing
