// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include "RabbitTest.hpp"

namespace rt1_testing {
namespace {

class ScriptTest : public RabbitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheHubCured) {
  const bool clock = GetParam();
  showTreatment(clock);
  playThrough(clock);
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 60 && shown() != "GamePlay"; ++i) driver.wait();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_EQ(SWCClass::clockheartCollected, clock ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace rt1_testing
