// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the turtle's differ in, and the time running
// out with a thorn on the finger.

#include "TT2Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace tt2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(TT2Test);

// One bar step a clock second: the hearts go at 00:49 and 01:14 with a smile, the time is up
// at 01:39.
TT2TestPlayThrough::Table TT2TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.towel(); },
      // The capsule's eating ends behind the exit popup opened meanwhile.
      .lastStepBegun =
          [](auto& t) {
            t.dropOn("panel2.capsule", "hitmouth");
            ASSERT_TRUE(t.step()->busy) << "eating";
          },
      .clockReport = {{"TollyGreatJobSound_TT2", 1}},
      .heartLost = {{"SmileySound_TT2", 1}},
      .afresh = {{"panel1.towelChk", "blank"},
                 {"panel1.lotionChk", "uncheck"},
                 {"panel2.bandageChk", "uncheck"}},
      .atTimeUp =
          [](auto& t) {
            EXPECT_EQ(t.step()->levelTime, 99);
            EXPECT_EQ(
                t.step()->template childAs<rt::TextField>("clockcompletePopup.txtTime1")->text,
                "01:39");
          },
  };
}

// The time runs out while a thorn rides on the finger: the report comes, the thorn reaching the
// tray afterwards hangs no empty tweezers on the finger, and Next still answers.
TEST_F(TT2Test, TheTimeRunningOutWhileAThornIsCarriedLeavesTheReportFree) {
  showTreatment(true);
  pressOn("panel1.needleremover");
  moveTo(thorn(1));
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  while (step()->levelTime < 99) driver.wait(1);
  waitUntil("clockcompletePopup", "end", 20);
  moveTo("tray.intray");
  EXPECT_FALSE(step()->holding("Dneedleremover")) << "nothing hung on the finger after the end";
  releaseOn("tray.intray");
  EXPECT_FALSE(step()->dragObject);
  tapOn("clockcompletePopup.btnNext");
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_FALSE(SWCClass::turtlehappy);
}

}  // namespace
}  // namespace tt2_testing
