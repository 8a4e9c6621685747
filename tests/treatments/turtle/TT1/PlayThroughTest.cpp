// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the turtle's differ in.

#include "TT1Test.hpp"
#include "support/treatment_play_through_test.hpp"

namespace tt1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(TT1Test);

TT1TestPlayThrough::Table TT1TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.towel(); },
      // The polish's glow ends behind the exit popup opened over the shining shell.
      .lastStepBegun =
          [](auto& t) {
            t.pressOn("panel2.polisher");
            for (int i = 1; i <= Step_TT1::POLISH_AREAS; ++i)
              t.moveTo("backhit" + std::to_string(i));
            t.driver.release(t.stage->pointer());
            ASSERT_TRUE(t.step()->isPolishDone);
          },
      .afresh = {{"panel1.towelChk", "blank"}, {"panel2.polisherChk", "uncheck"}},
  };
}

}  // namespace
}  // namespace tt1_testing
