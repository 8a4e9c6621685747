// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the parrot's differ in.

#include "PT2Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace pt2_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(PT2Test);

PT2TestPlayThrough::Table PT2TestPlayThrough::table() {
  return {
      .firstStep =
          [](auto& t) {
            t.ice();
            t.settle();
          },
      .plainReport = {{"TollyGreatJobSound_PT2", 1}},
      .clockReport = {{"TollyGreatJobSound_PT2", 1}},  // the hearts' voice once
      // No report voice without a heart.
      .timeUpReport = {{"TollyGreatJobSound_PT2", 0},
                       {"GreatEffortSound_PT2", 0},
                       {"Tryagain_PT2", 0}},
      .afresh = {{"panel2.iceChk", "blank"}, {"panel1.bandageChk", "uncheck"}},
  };
}

}  // namespace
}  // namespace pt2_testing
