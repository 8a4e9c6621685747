// The headless scripts of this treatment played in-process by the same driver, so that a
// script that no longer matches the treatment fails here with its line.

#include <fstream>
#include <sstream>

#include "TT1Test.hpp"

namespace tt1_testing {
namespace {

std::filesystem::path playFolder() {
  std::filesystem::path here(__FILE__);
  if (here.is_relative()) here = std::filesystem::path(CLINIC_TEST_BIN_DIR) / ".." / here;
  return here.parent_path() / "play";
}

class ScriptTest : public TT1Test, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptTest, PlaysToItsReportAndBackToTheFloor) {
  const bool clock = GetParam();
  showTreatment(clock);
  const auto path = playFolder() / (clock ? "tt1_clock.script" : "tt1_plain.script");
  std::ifstream script(path);
  ASSERT_TRUE(script) << path;
  driver.setScriptFolder(path.parent_path());  // where its shared steps lie
  std::ostringstream out, err;
  ASSERT_EQ(driver.runScript(script, out, err), 0) << err.str();
  backToTheHub();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_TRUE(SWCClass::turtlehappy);
  if (clock) {
    EXPECT_EQ(SWCClass::clockheartCollected, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(UntimedAndAgainstTheClock, ScriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "clock" : "plain"; });

}  // namespace
}  // namespace tt1_testing
