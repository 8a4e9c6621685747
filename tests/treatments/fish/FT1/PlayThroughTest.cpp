// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the goldfish's differ in.

#include "FT1Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace ft1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(FT1Test);

FT1TestPlayThrough::Table FT1TestPlayThrough::table() {
  return {
      .jinglePlays = 0,
      .plainReport = {{"PopUp_FT1", 1} /* the end sounds the popup */, {"StampSound_FT1", 1}},
      .afresh = {{"panel1.heartmachineChk", "blank"}, {"panel2.shockmachineChk", "uncheck"}},
      .atStart = [](auto& t) { EXPECT_EQ(t.step()->patientPose(), "sleep"); },
      .atPlainReport = [](auto& t) { EXPECT_FALSE(t.step()->isNotComplete); },
      .afterReplay = [](auto& t) { EXPECT_EQ(t.step()->patientPose(), "sleep"); },
  };
}

}  // namespace
}  // namespace ft1_testing
