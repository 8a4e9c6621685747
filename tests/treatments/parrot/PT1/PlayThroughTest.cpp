// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the parrot's differ in.

#include "PT1Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace pt1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(PT1Test);

PT1TestPlayThrough::Table PT1TestPlayThrough::table() {
  return {
      .firstStep =
          [](auto& t) {
            t.heartMonitor();
            t.settle();
          },
      .plainReport = {{"TollyGreatJobSound_PT1", 1}},
      .clockReport = {{"TollyGreatJobSound_PT1", 1}},  // the hearts' voice once
      .afresh = {{"panel2.heartmachineChk", "blank"}, {"panel1.shockmachineChk", "uncheck"}},
      .atStart = [](auto& t) { EXPECT_EQ(t.step()->patientPose(), "shaking"); },
      .atPlainReport =
          [](auto& t) {
            EXPECT_EQ(t.frame("completePopup"), 7) << "the plain report answers one frame later";
          },
  };
}

}  // namespace
}  // namespace pt1_testing
