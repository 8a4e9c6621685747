// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include "DT1Test.hpp"

namespace dt1_testing {
namespace {

class ScriptTest : public DT1Test, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheFloor) {
  const bool clock = GetParam();
  showTreatment(clock);
  playThrough(clock);
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::doghappy);
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool());

}  // namespace
}  // namespace dt1_testing
