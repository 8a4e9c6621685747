// The executable's command line and its headless run, driven in-process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "shell/ShellTest.hpp"
#include "shell/app/CommandLine.hpp"
#include "shell/app/HeadlessRun.hpp"

namespace shell_testing {
namespace {

// Tests the command line on its own through parseCommandLine, then whole runs through runHeadless.
// The run tests fill a CommandLine by hand, pass it to the fixture's run, and judge the exit code
// and the captured output. Scripts come from the scripts folder or are written into a scratch
// folder that lives as long as one test. The codes seen here are 0 for a good run, 1 for a failed
// expectation, 2 for a missing script and 3 for a recorded runtime error.
TEST(CommandLineTest, ReadsEveryOption) {
  auto line =
      parseCommandLine({"--headless", "--seed", "7", "--data-dir", "/tmp/d", "--script", "s.txt",
                        "--frames", "30", "--module-dir", "/tmp/m", "--window-questions"});
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.seed, 7u);
  EXPECT_EQ(line.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(line.script, std::filesystem::path("s.txt"));
  EXPECT_EQ(line.frames, 30);
  EXPECT_EQ(line.moduleDir, std::filesystem::path("/tmp/m"));
  EXPECT_TRUE(line.windowQuestions);
  EXPECT_FALSE(parseCommandLine({}).headless);
  EXPECT_FALSE(parseCommandLine({}).windowQuestions);
  auto opened = parseCommandLine({"--open", "ycattreatment1", "--clock"});
  EXPECT_EQ(opened.open, "ycattreatment1");
  EXPECT_TRUE(opened.clock);
  EXPECT_TRUE(parseCommandLine({"--time-start"}).timeStart);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
  // Besides missing, malformed, negative and overflowing values, this holds options refused for
  // their company: --script without --headless, --clock without --open, and --time-start together
  // with --headless.
  const std::vector<std::vector<std::string>> bad = {
      {"--seed"},
      {"--seed", "x"},
      {"--seed", "-1"},
      {"--frames", "2.5"},
      {"--frames", "-3"},
      {"--color", "red"},
      {"--script", "s.txt"},
      {"--headless", "--data-dir"},
      {"--seed", "99999999999999999999999"},
      {"--open"},
      {"--clock"},
      {"--headless", "--time-start"},
  };
  for (const auto& args : bad)
    EXPECT_THROW(parseCommandLine(args), std::invalid_argument) << args[0];
}

class HeadlessRun : public testing::Test {
 public:
  HeadlessRun() {
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, so each must remove it before the next begins.
    folder_ =
        std::filesystem::temp_directory_path() / ("headless-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  ~HeadlessRun() override {
    // With an error code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path script(const std::string& text) {
    auto file = folder_ / "run.script";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. A second call in the same test replaces the first script.
    std::ofstream(file) << text;
    return file;
  }
  // Takes the line by value, so forcing headless leaves the caller's copy alone. Both captures are
  // taken back before returning, and out and err hold the latest run only.
  int run(CommandLine line, const std::filesystem::path& modules = fixtureModules()) {
    line.headless = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = runHeadless(line, modules);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }
  std::string out, err;

 private:
  std::filesystem::path folder_;
};

TEST_F(HeadlessRun, TheSmokeScriptReachesTheTitleMenu) {
  CommandLine line;
  line.script = std::filesystem::path(CLINIC_SCRIPTS_DIR) / "smoke.script";
  EXPECT_EQ(run(line), 0) << err;
  EXPECT_NE(out.find("gtext: name=gtext"), std::string::npos) << out;
  EXPECT_NE(out.find("text=\"isandroid\""), std::string::npos) << out;
}

TEST_F(HeadlessRun, TheSmokeScriptShowsLoadFailedWithoutTheTitleMenusModule) {
  CommandLine line;
  line.script = std::filesystem::path(CLINIC_SCRIPTS_DIR) / "smoke.script";
  EXPECT_EQ(run(line, "/nonexistent-module-folder"), 3) << "a run with a runtime error fails";
  EXPECT_NE(out.find("text=\"load failed\""), std::string::npos) << out;
  EXPECT_NE(
      err.find(
          "the run recorded 1 runtime error:\n  module loader: Cannot load the specified file."),
      std::string::npos)
      << err;
}

TEST_F(HeadlessRun, AFailedExpectationStopsTheRunWithOneLine) {
  CommandLine line;
  line.script = script("wait 2\nexpect gtext text somethingelse\nwait 1\n");
  EXPECT_EQ(run(line), 1);
  EXPECT_NE(err.find("script line 2"), std::string::npos) << err;
}

TEST_F(HeadlessRun, YesOnTheExitQuestionEndsTheRun) {
  CommandLine line;
  // The last expectation would fail with code 1 if it were reached, so code 0 shows that the
  // answer ended the run before it.
  line.script = script("wait 5\nback\nanswer YES!\nexpect gtext text nothing-after-the-exit\n");
  EXPECT_EQ(run(line), 0) << err;
}

TEST_F(HeadlessRun, WithWindowQuestionsTheExitQuestionIsAPanelThatTheScriptAnswers) {
  CommandLine line;
  line.windowQuestions = true;
  // NO! must close the panel and let the script go on; the second back asks again, and YES! ends
  // the run before the expectation that cannot hold.
  line.script = script(
      "wait 5\nback\nexpect questionTitle text Do you realy want to exit?\n"
      "answer NO!\nexpect questionPanel exists false\n"
      "back\nanswer YES!\nexpect gtext text nothing-after-the-exit\n");
  EXPECT_EQ(run(line), 0) << err;
}

TEST_F(HeadlessRun, OpenShowsThatModuleAtOnceWithTheClockAsAsked) {
  CommandLine line;
  line.open = "ClinovaIAP";
  line.clock = true;
  line.frames = 3;
  EXPECT_EQ(run(line), 0) << err;
  EXPECT_NE(out.find("GameState welcome"), std::string::npos) << out;
  // The run happens in this process, so the class-wide flag can still be read after runHeadless
  // has returned.
  EXPECT_TRUE(SWCClass::isClockMode);
}

TEST_F(HeadlessRun, AMissingScriptIsAClearError) {
  CommandLine line;
  line.script = "/nonexistent/run.script";
  EXPECT_EQ(run(line), 2);
  EXPECT_NE(err.find("/nonexistent/run.script"), std::string::npos);
}

TEST_F(HeadlessRun, WithoutAScriptItRunsTheFramesAndSaysWhereItStands) {
  CommandLine line;
  line.frames = 10;
  EXPECT_EQ(run(line), 0);
  // Compares the whole output, so any additional line printed by a run without a script fails this
  // test.
  EXPECT_EQ(out, "after 10 ticks: GameState menu, gtext \"isandroid\"\n");
}

}  // namespace
}  // namespace shell_testing
