// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include "PawsTest.hpp"

namespace wct2_testing {
namespace {

class ScriptTest : public PawsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheFloor) {
  const bool clock = GetParam();
  showTreatment(clock);
  playThrough(clock);
  ASSERT_FALSE(HasFatalFailure());
  waitForHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::wcathappy);
  EXPECT_TRUE(SWCClass::isLiftReturn);
  EXPECT_EQ(SWCClass::clockheartCollected, clock ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace wct2_testing
