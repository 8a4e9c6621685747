// The module loader: keys, the three outcomes on real module files, the class space and the
// contract's order of calls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "rt/store.hpp"
#include "shell/ShellTest.hpp"
#include "shell/clips/LoadingCurtain.hpp"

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

// Saves wait for the end of the tick that asked for them, but not past a module switch.
TEST_F(Loader, WhatTheModuleShownAskedToSaveIsWrittenBeforeTheNextModuleIsAskedFor) {
  startShell();
  toHub();
  rt::Store& store = *stage->services().store;
  std::vector<std::string> heldBefore, heldAfter;
  std::filesystem::path file;
  stage->post([&] {
    auto save = store.getLocal("clinic");
    save->set("level", 2);
    save->flushAtTickEnd();
    file = save->file();
    heldBefore = store.held();
    shell->loadRequiredGame("ycattreatment1");
    heldAfter = store.held();
  });
  driver.wait(1);
  EXPECT_EQ(heldBefore, std::vector<std::string>{"clinic"}) << "held in the tick";
  EXPECT_TRUE(heldAfter.empty()) << "written by the switch";
  EXPECT_TRUE(std::filesystem::exists(file));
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

struct Refusal {
  const char* what;
  void (*prepare)(const std::filesystem::path& folder, const std::filesystem::path& scratch);
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }
};

class Refused : public ShellTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, ARefusedModuleFileShowsSecrityLoadFailedAndLeavesAWayOut) {
  allowErrors();  // the refusal is reported
  auto folder = folderIn(scratch, "modules");
  GetParam().prepare(folder, scratch);
  copyModule("GamePlay", folder);
  startShell(folder);
  untilStartArmed();
  testing::internal::CaptureStderr();
  pressStart();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ClinovaIAP.so"),
            std::string::npos);  // says which file, and why
  EXPECT_EQ(gtext(), "secrity load failed") << GetParam().what;
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::FAILED);
  EXPECT_FALSE(shell->isLoaded);
  EXPECT_TRUE(moduleLog("ClinovaIAP").empty());
  EXPECT_TRUE(stageReported(*stage, "refused"));
  // The title menu itself failed: the way out is the exit question.
  driver.back();
  driver.wait(1);
  ASSERT_EQ(dialogs().asked().size(), 1u);
  // A later request loads again.
  shell->loadRequiredGame("GamePlay");
  driver.wait(1);
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::DOWN);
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

// Every way a load fails leaves the player a way out: the back key, or a tap on the cover,
// goes back to the module that asked (the hub here), and later loads work.
struct FailedLoad {
  const char* what;
  const char* button;  // on the hub stand-in
  const char* gtext;
  const char* reported;
  friend void PrintTo(const FailedLoad& f, std::ostream* os) { *os << f.what; }
};

class FailedLoads : public ShellTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoads, LeaveThePlayerAWayBackAndLaterLoadsWork) {
  const FailedLoad& f = GetParam();
  allowErrors();  // each failure is reported; checked below
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap(f.button);
  driver.wait(1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "") << "nothing half-made stays shown";
  EXPECT_EQ(gtext(), f.gtext);
  EXPECT_EQ(curtainFrame(), LoadingCurtain::FAILED);
  EXPECT_FALSE(shell->isLoaded);
  EXPECT_TRUE(stageReported(*stage, f.reported)) << f.reported;
  stage->clearErrors();

  SWCClass::canBackApp = false;  // whatever the module that asked left there
  driver.back();
  ASSERT_EQ(shown(), "GamePlay") << "the back key goes back to the hub";
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::DOWN);

  driver.tap(f.button);
  driver.wait(1);
  ASSERT_EQ(curtainFrame(), LoadingCurtain::FAILED);
  driver.tap("coverFailed");
  EXPECT_EQ(shown(), "GamePlay") << "so does a tap on the cover";
  stage->clearErrors();

  driver.tap("btn_Treatment");
  driver.wait(1);
  EXPECT_EQ(shown(), "YCT1") << "a later load works";
  EXPECT_TRUE(stage->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedLoads,
    testing::Values(FailedLoad{"missing file", "btn_Missing", "load failed",
                               "Cannot load the specified file."},
                    FailedLoad{"Main throws", "btn_Broken", "RT1 could not start its scene",
                               "RT1.Main: RT1 could not start its scene"},
                    FailedLoad{"constructor throws", "btn_Throwing", "load failed",
                               "Cannot load the specified file."},
                    FailedLoad{"not a document class", "btn_NotModule", "load failed",
                               "Cannot load the specified file."}),
    [](const testing::TestParamInfo<FailedLoad>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

TEST_F(Loader, AHalfStartedModuleIsClearedAndResetBeforeItGoes) {
  allowErrors();
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap("btn_Broken");
  driver.wait(1);
  testing::internal::GetCapturedStderr();
  const auto log = moduleLog("RT1");
  EXPECT_TRUE(contains(log, "RT1.clearGraphics"));
  EXPECT_TRUE(contains(log, "RT1.resetAll"));
}

TEST_F(Loader, TheTitleMenusFailedFirstLoadLeadsToTheExitQuestion) {
  allowErrors();
  startShell(folderIn(scratch, "empty"));
  untilStartArmed();
  testing::internal::CaptureStderr();
  pressStart();
  driver.wait(1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Cannot load the specified file."), std::string::npos);
  EXPECT_EQ(gtext(), "load failed");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::FAILED) << "the cover says so, even on the first load";
  driver.tap("coverFailed");
  driver.wait(1);
  ASSERT_EQ(dialogs().asked().size(), 1u);
  EXPECT_FALSE(stage->application().exitRequested()) << "asked, not left";
}

TEST_F(Loader, AnUnknownKeyIsRefusedBeforeAnythingIsRemoved) {
  allowErrors();
  startShell();
  toHub();
  testing::internal::CaptureStderr();
  driver.tap("btn_Unknown");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(SWCClass::GameState, "gamePlay");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::DOWN);
  EXPECT_TRUE(shell->isLoaded);
  EXPECT_FALSE(contains(moduleLog("GamePlay"), "GamePlay.resetAll"));
  EXPECT_TRUE(stageReported(*stage, "no module has the key \"nosuchkey\""));
}

TEST_F(Loader, AModuleFileCutShortIsAFailedLoadWithTheWayBack) {
  allowErrors();
  auto folder = folderIn(scratch, "modules");
  copyModule("ClinovaIAP", folder);
  copyModule("GamePlay", folder);
  std::filesystem::resize_file(folder / "GamePlay.so",
                               std::filesystem::file_size(folder / "GamePlay.so") * 2 / 3);
  startShell(folder);
  toTitleMenu();
  testing::internal::CaptureStderr();
  driver.tap("BtnPlay");
  driver.wait(6);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("GamePlay.so is cut short"), std::string::npos) << err;
  EXPECT_EQ(gtext(), "load failed");
  EXPECT_EQ(curtainFrame(), LoadingCurtain::FAILED);
  driver.back();
  EXPECT_EQ(shown(), "ClinovaIAP") << "back to the title menu that asked for the hub";
}

}  // namespace
}  // namespace shell_testing
