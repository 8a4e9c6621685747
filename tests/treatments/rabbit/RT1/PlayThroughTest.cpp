// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the rabbit's differ in.

#include "RabbitTest.hpp"
#include "support/treatment_play_through_test.hpp"

namespace rt1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(RabbitTest);

RabbitTestPlayThrough::Table RabbitTestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.towel(); },
      .afresh = {{"panel1.towelChk", "blank"},
                 {"panel1.bandageChk", "uncheck"},
                 {"panel2.sprayChk", "uncheck"}},
      .atStart =
          [](auto& t) {
            EXPECT_EQ(t.label("rabbit"), "shaking") << "the curtain opens on the shivering rabbit";
            EXPECT_EQ(t.plays("RabbitShake_RT1"), 1);
          },
      .afterTheLast =
          [](auto& t) {
            int lastWaiting = -1;  // the end delay's count on the last frame without the report
            for (int i = 0; i < 100 && t.frame("completePopup") == 1; ++i) {
              lastWaiting = t.step()->timeCounter1;
              t.driver.wait();
            }
            EXPECT_EQ(lastWaiting, 19);
            EXPECT_EQ(t.step()->timeCounter1, 20)
                << "the report opens on the end delay's 20th frame";
          },
      .afterReplay =
          [](auto& t) {
            EXPECT_EQ(t.frame(t.on("d1")), 1) << "the dust is back";
            EXPECT_FALSE(t.step()->done("n1"));
          },
  };
}

}  // namespace
}  // namespace rt1_testing
