// The whole treatment played to each of its ends as a player plays it
// (support/treatment_play_through_test.hpp): what the fish-bone treatment's differ in.

#include <gtest/gtest.h>

#include "support/treatment_play_through_test.hpp"
#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {
namespace {

CLINIC_TREATMENT_PLAY_THROUGH_TEST(YCT1Test);

YCT1TestPlayThrough::Table YCT1TestPlayThrough::table() {
  return {
      .firstStep = [](auto& t) { t.xray(); },
      .afterTheLast = [](auto& t) { EXPECT_EQ(t.label("cat"), "happy"); },
      .atPlainReport = [](auto&) { EXPECT_TRUE(YCT1::statics.levelup); },
      // The bar steps every 41 frames: its hundredth frame is time up, 4059 frames in.
      .atTimeUp = [](auto& t) { EXPECT_EQ(t.step()->levelTime, 162); },
  };
}

}  // namespace
}  // namespace yct1_testing
