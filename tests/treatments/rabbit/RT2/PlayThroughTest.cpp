// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the rabbit's differ in, and the shower of a
// replayed scene.

#include "TeethTest.hpp"
#include "rt/text_field.hpp"
#include "support/treatment_play_through_test.hpp"

namespace rt2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(TeethTest);

// Time up: 99 bar steps of 51 frames.
TeethTestPlayThrough::Table TeethTestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { ASSERT_NO_FATAL_FAILURE(t.injection()); },
      .plainReport = {{"TollyGreatJobSound_RT2", 1}},  // the plain report's voice
      .afresh = {{"panel2.showerChk", "uncheck"}},
      .atStart = [](auto& t) { EXPECT_EQ(t.label("rabbit"), "shaking"); },
      // Every count at 0, the shower's washed foams too.
      .afterReplay =
          [](auto& t) {
            EXPECT_EQ(t.step()->showerCount, 0);
            EXPECT_FALSE(t.step()->isToothPasteDone);
          },
      .atTimeUp =
          [](auto& t) {
            EXPECT_EQ(t.step()->levelTime, 201) << "the time is up after 99 bar steps";
            EXPECT_EQ(
                t.step()->template childAs<rt::TextField>("clockcompletePopup.txtTime1")->text,
                "03:21");
          },
  };
}

// The shower needs its six foams again in the scene Replay makes.
TEST_F(TeethTest, TheShowerOfAReplayedSceneCountsItsFoamsAfresh) {
  showTreatment(true);
  ASSERT_NO_FATAL_FAILURE(cureAll());
  driver.until("step.clockcompletePopup", "label", "end", 60);
  tapOn("clockcompletePopup.btnReplay");
  driver.until("step.curtain", "frame", "6", 20);
  ASSERT_NO_FATAL_FAILURE(firstFour());
  mixPaste();
  brushing();
  pressOn("panel2.shower");
  moveAt(onMouth(layout_rt2::kAreas[0]), Step_RT2::SHOWER_RUBS);
  EXPECT_EQ(step()->showerCount, 1);
}

}  // namespace
}  // namespace rt2_testing
