// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

class ScriptTest : public ColdTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheFloor) {
  const bool clock = GetParam();
  showTreatment(clock);
  playThrough(clock);
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 60 && shown() != "GamePlay"; ++i) driver.wait();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::ycathappy);
  if (clock) {
    EXPECT_EQ(SWCClass::clockheartCollected, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace yct2_testing
