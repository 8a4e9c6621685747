// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include <fstream>
#include <sstream>

#include "RabbitTest.hpp"

namespace rt1_testing {
namespace {

std::filesystem::path playFolder() {
  std::filesystem::path here(__FILE__);
  // Compiled from the build folder, which is the parent of the tests' binary folder.
  if (here.is_relative()) here = std::filesystem::path(CLINIC_TEST_BIN_DIR) / ".." / here;
  return here.parent_path() / "play";
}

class ScriptTest : public RabbitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheHubCured) {
  const bool clock = GetParam();
  showTreatment(clock);
  std::ifstream script(playFolder() / (clock ? "rt1_clock.script" : "rt1_plain.script"));
  ASSERT_TRUE(script) << playFolder();
  std::ostringstream out, err;
  ASSERT_EQ(driver.runScript(script, out, err), 0) << err.str();
  for (int i = 0; i < 60 && shown() != "GamePlay"; ++i) driver.wait();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::rabbithappy);
  EXPECT_EQ(SWCClass::clockheartCollected, clock ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace rt1_testing
