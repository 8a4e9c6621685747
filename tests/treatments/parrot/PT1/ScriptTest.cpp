// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

class ScriptTest : public PT1Test, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheFloor) {
  const bool clock = GetParam();
  showTreatment(clock);
  playThrough(clock);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::parrothappy);
  if (clock) {
    EXPECT_EQ(SWCClass::clockheartCollected, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace pt1_testing
