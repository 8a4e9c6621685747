// The module loader: keys, the three outcomes on real module files, the class space and the
// contract's order of calls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "shell/ShellTest.hpp"

namespace shell_testing {
namespace {

using Loader = ShellTest;

bool contains(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

bool stageReported(rt::Stage& stage, const std::string& text) {
  const auto& e = stage.errors();
  return std::any_of(e.begin(), e.end(),
                     [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

// A module folder of the test's own, for files that are missing, refused or copied.
std::filesystem::path folderIn(const std::filesystem::path& scratch, const char* name) {
  auto folder = scratch / name;
  std::filesystem::create_directories(folder);
  return folder;
}

void copyModule(const std::string& module, const std::filesystem::path& to) {
  std::filesystem::copy_file(fixtureModules() / (module + ".so"), to / (module + ".so"),
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(Loader, ANewModuleIsReadUnderTheCoverThenMadeAddedAndStarted) {
  startShell();
  toTitleMenu();
  driver.tap("BtnPlay");  // the curtain runs from frame 2; it stands on 4 after the tap's two ticks
  driver.wait(1);         // its last frame asks for "GamePlay"; the file is read on the next tick
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(curtainFrame(), 2);
  EXPECT_EQ(moduleLog("ClinovaIAP").back(),
            "ClinovaIAP.loadRequiredGame returned, off the shell, state game");
  driver.wait(1);
  ASSERT_EQ(shown(), "GamePlay");
  EXPECT_EQ(curtainFrame(), 1);
  EXPECT_EQ(shell->getChildAt(shell->numChildren() - 1), shell->loadedObject);
  EXPECT_TRUE(shell->isLoaded);
  auto log = moduleLog("GamePlay");
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"GamePlay.constructed", "GamePlay.setPortal GP",
                                      "GamePlay.Main on the shell, alone"}));
  auto menu = moduleLog("ClinovaIAP");
  EXPECT_TRUE(contains(menu, "ClinovaIAP.clearGraphics"));
  EXPECT_LT(std::find(menu.begin(), menu.end(), "ClinovaIAP.clearGraphics"),
            std::find(menu.begin(), menu.end(), "ClinovaIAP.resetAll"));
}

TEST_F(Loader, AModuleReadBeforeIsMadeAtOnceInsideTheCallWithItsClassWideValuesKept) {
  startShell();
  toTreatment();
  const auto first = moduleLog("YCT1");
  driver.tap("btnNext");
  driver.wait(4);  // the treatment's curtain ends; the hub is known and shown at once
  ASSERT_EQ(shown(), "GamePlay");
  clearModuleLogs();

  shell->loadRequiredGame("ycattreatment1");
  // No tick has passed: the cover went up and down inside the call.
  EXPECT_EQ(shown(), "YCT1");
  EXPECT_EQ(curtainFrame(), 1);
  EXPECT_EQ(SWCClass::GameState, "treatment");
  auto again = moduleLog("YCT1");
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again.front(), "YCT1.constructed");
  // The visit count is class-wide and kept; the level was put back by resetAll.
  auto visit = std::find_if(first.begin(), first.end(),
                            [](auto& l) { return l.rfind("YCT1.visit ", 0) == 0; });
  ASSERT_NE(visit, first.end());
  const int n = std::stoi(visit->substr(std::string("YCT1.visit ").size()));
  EXPECT_TRUE(contains(again, "YCT1.visit " + std::to_string(n + 1) + ", level 1"));
}

TEST_F(Loader, AModuleRemovedFromItsOwnFrameActionStaysValidUntilTheCallReturns) {
  startShell();
  toTreatment();
  clearModuleLogs();
  driver.tap("btnNext");
  driver.wait(4);
  ASSERT_EQ(shown(), "GamePlay");
  EXPECT_EQ(moduleLog("YCT1"),
            (std::vector<std::string>{"YCT1.clearGraphics", "YCT1.clearGraphics", "YCT1.resetAll",
                                      "YCT1.back from loadRequiredGame, a module shown, classname "
                                      "GamePlay, level 1"}));
  // What the treatment left in the run state reached the new hub's Main.
  EXPECT_TRUE(contains(moduleLog("GamePlay"),
                       "GamePlay.isLiftReturn true, ycathappy true, clockheartCollected 1"));
}

TEST_F(Loader, AMissingModuleFileShowsLoadFailedAndStopsLoadingForTheRun) {
  allowErrors();  // the failed read is the game's top-level error report
  startShell(folderIn(scratch, "empty"));
  untilStartArmed();
  testing::internal::CaptureStderr();
  pressStart();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(gtext(), "load failed");
  EXPECT_NE(err.find("Cannot load the specified file."), std::string::npos);
  EXPECT_TRUE(stageReported(*stage, "Cannot load the specified file."));
  EXPECT_TRUE(shell->isLoaded);
  EXPECT_EQ(curtainFrame(), 1);  // the first load raised no cover, and none comes
  driver.wait(5);
  EXPECT_FALSE(stage->application().exitRequested());  // the game goes on

  shell->loadRequiredGame("GamePlay");
  driver.wait(2);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(gtext(), "load failed");
  EXPECT_EQ(curtainFrame(), 2);  // up by the key, and it stays up
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
}

struct Refusal {
  const char* what;
  void (*prepare)(const std::filesystem::path& folder, const std::filesystem::path& scratch);
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }
};

class Refused : public ShellTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, ARefusedModuleFileShowsSecrityLoadFailed) {
  auto folder = folderIn(scratch, "modules");
  GetParam().prepare(folder, scratch);
  startShell(folder);
  untilStartArmed();
  testing::internal::CaptureStderr();
  pressStart();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ClinovaIAP.so"),
            std::string::npos);  // says which file, and why
  EXPECT_EQ(gtext(), "secrity load failed") << GetParam().what;
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(shell->isLoaded);
  EXPECT_TRUE(moduleLog("ClinovaIAP").empty());
  shell->loadRequiredGame("GamePlay");
  driver.wait(2);
  EXPECT_EQ(shown(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    testing::Values(Refusal{"writable by others",
                            [](const std::filesystem::path& folder, const std::filesystem::path&) {
                              copyModule("ClinovaIAP", folder);
                              ::chmod((folder / "ClinovaIAP.so").c_str(), 0777);
                            }},
                    Refusal{"a link out of the folder",
                            [](const std::filesystem::path& folder,
                               const std::filesystem::path& scratch) {
                              auto outside = folderIn(scratch, "outside");
                              copyModule("ClinovaIAP", outside);
                              std::filesystem::create_symlink(outside / "ClinovaIAP.so",
                                                              folder / "ClinovaIAP.so");
                            }},
                    Refusal{"not a regular file",
                            [](const std::filesystem::path& folder, const std::filesystem::path&) {
                              std::filesystem::create_directory(folder / "ClinovaIAP.so");
                            }}));

TEST_F(Loader, AnErrorRaisedByMainIsShownInGtextAndTheModuleStaysShown) {
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap("btn_Broken");
  driver.wait(1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "RT1");
  EXPECT_EQ(gtext(), "RT1 could not start its scene");
  EXPECT_EQ(curtainFrame(), 1);
  EXPECT_EQ(SWCClass::GameState, "treatment");
  // A shown module can still hand over: loading goes on.
  shell->loadRequiredGame("GamePlay");
  EXPECT_EQ(shown(), "GamePlay");
}

TEST_F(Loader, AClassThatIsNotADocumentClassIsAFailedLoad) {
  allowErrors();
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap("btn_NotModule");
  driver.wait(1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(gtext(), "load failed");
  EXPECT_NE(err.find("PT1"), std::string::npos);
  EXPECT_TRUE(shell->isLoaded);
}

TEST_F(Loader, AKeyOutsideTheTableRemovesTheModuleAndLoadsNothing) {
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap("btn_Unknown");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
  EXPECT_EQ(curtainFrame(), 2);
  EXPECT_FALSE(shell->isLoaded);
  EXPECT_TRUE(contains(moduleLog("GamePlay"), "GamePlay.resetAll"));
  driver.wait(3);
  EXPECT_EQ(curtainFrame(), 2);
  shell->loadRequiredGame("ClinovaIAP");  // a later key still works
  EXPECT_EQ(shown(), "ClinovaIAP");
}

TEST_F(Loader, ARequestWhileAFileIsReadStartsNoSecondReadAndTheLaterKeyIsShown) {
  startShell();
  toHub();
  shell->loadRequiredGame("ycattreatment1");  // YCT1's file: read on the next tick
  shell->loadRequiredGame("turtletreatment1");
  EXPECT_EQ(SWCClass::GameState, "treatment");
  EXPECT_EQ(shell->classname, "TT1");
  driver.wait(1);  // YCT1's file arrives; TT1 is wanted, so its file is read next
  EXPECT_EQ(shown(), "");
  driver.wait(1);
  EXPECT_EQ(shown(), "TT1");
  EXPECT_TRUE(moduleLog("YCT1").empty());
  EXPECT_EQ(curtainFrame(), 1);
}

TEST_F(Loader, ARemovedModuleHearsNoEventOfTheRestOfTheTick) {
  startShell();
  toHub();
  clearModuleLogs();
  const rt::Point home = driver.centerOf("BtnHome");
  stage->pointerDown(home.x, home.y);  // the hub goes home inside this press ...
  stage->deactivate();  // ... and the application goes to the background in the same tick
  driver.wait(1);
  ASSERT_EQ(shown(), "ClinovaIAP");
  EXPECT_FALSE(contains(moduleLog("GamePlay"), "GamePlay.deactivate, isHandleDeactive true"));
  EXPECT_TRUE(contains(moduleLog("ClinovaIAP"), "ClinovaIAP.deactivate, isHandleDeactive true"));
  EXPECT_TRUE(contains(moduleLog("ClinovaIAP"), "ClinovaIAP.isHome true"));
}

TEST_F(Loader, SetPortalAndCallUnPauseReachTheModuleShownOrNothing) {
  startShell();
  shell->setPortal("GP");
  shell->callUnPause();  // nothing shown: nothing happens
  toTitleMenu();
  clearModuleLogs();
  shell->setPortal("APPS");
  shell->callUnPause();
  EXPECT_EQ(moduleLog("ClinovaIAP"),
            (std::vector<std::string>{"ClinovaIAP.setPortal APPS", "ClinovaIAP.unpauseGame"}));
}

}  // namespace
}  // namespace shell_testing
