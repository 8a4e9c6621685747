// The back key: the shell's handler runs first and acts by GameState while canBackApp is set.
#include <gtest/gtest.h>

#include <algorithm>

#include "rt/event.hpp"
#include "shell/ShellTest.hpp"

namespace shell_testing {
namespace {

using BackKey = ShellTest;

// Presses the back key in each stage of the game and checks who reacts: the shell, the module
// shown, or the application's default exit. The tests bring the game to a state, clear the module
// logs, press the key and compare the lines noted afterwards, which this helper counts by
// whole-line equality. The deciding values are SWCClass::GameState and canBackApp: with canBackApp
// set the shell prevents the default and acts by state, and with it cleared the key is left to the
// screens or ends the application.
int count(const std::vector<std::string>& log, const std::string& line) {
  return int(std::count(log.begin(), log.end(), line));
}

TEST_F(BackKey, DuringStartUpItAsksTheExitQuestion) {
  startShell();
  driver.wait(20);
  driver.back();
  ASSERT_TRUE(dialogs().hasOpenQuestion());
  EXPECT_EQ(dialogs().openQuestion().title, "Do you realy want to exit?");
  EXPECT_FALSE(stage->application().exitRequested());  // the shell prevented the default
}

// Answering no must only close the question: the start-up is then followed through to the title
// menu.
TEST_F(BackKey, NoOnTheExitQuestionLeavesTheStartUpRunning) {
  startShell();
  driver.wait(20);
  driver.back();
  driver.answer("NO!");
  EXPECT_FALSE(stage->application().exitRequested());
  untilStartArmed();  // the logo and the preloader went on
  pressStart();
  EXPECT_EQ(shown(), "ClinovaIAP");
}

// The shell's handling by GameState, and what each module noted of the same press.
struct StateCase {
  const char* gameState;
  // The fixture step that takes a started shell into the state under test.
  void (ShellTest::*reach)();
  bool asksExit;
  // The complete log expected from each named module. An empty list demands silence, and modules
  // left out are not checked.
  std::vector<std::pair<std::string, std::vector<std::string>>> notes;
  friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.gameState; }
};

class BackKeyByState : public ShellTest, public testing::WithParamInterface<StateCase> {};

TEST_P(BackKeyByState, TheShellActsByGameState) {
  const StateCase& c = GetParam();
  startShell();
  (this->*c.reach)();
  ASSERT_EQ(SWCClass::GameState, c.gameState);
  // Drops the lines noted on the way to this state, so the comparisons below see just the key
  // press.
  clearModuleLogs();
  driver.back();
  EXPECT_EQ(dialogs().hasOpenQuestion(), c.asksExit);
  EXPECT_FALSE(stage->application().exitRequested());
  for (const auto& [module, lines] : c.notes) EXPECT_EQ(moduleLog(module), lines) << module;
}

// Only the start-up state asks to exit. In the title menu the shell calls the module's back
// handler, then unpauses it, and the module's own key listener comes last and finds the key
// already prevented. In the treatment the scene opens its popup and the hub module stays silent.
INSTANTIATE_TEST_SUITE_P(
    States, BackKeyByState,
    testing::Values(StateCase{"menu", &ShellTest::duringStartUp, true, {}},
                    StateCase{"welcome",
                              &ShellTest::toTitleMenu,
                              false,
                              {{"ClinovaIAP",
                                {"ClinovaIAP.onBackPressed_Game", "ClinovaIAP.unpauseGame",
                                 "ClinovaIAP.key, prevented yes"}}}},
                    StateCase{"gamePlay",
                              &ShellTest::toHub,
                              false,
                              {{"GamePlay",
                                {"GamePlay.onBackPressed_Lobby", "GamePlay.clearGraphics",
                                 "GamePlay.resetAll"}}}},
                    StateCase{
                        "treatment",
                        &ShellTest::toTreatment,
                        false,
                        {{"YCT1", {"YCT1.key, prevented yes", "YCT1.scene opens its exit popup"}},
                         {"GamePlay", {}}}}),
    [](const testing::TestParamInfo<StateCase>& info) {
      // Used as part of the test name, so each state must be unique and made of letters, digits or
      // underscores.
      return std::string(info.param.gameState);
    });

// The tap on BtnPlay starts the curtain. The module's back handler is still called, but the
// unpause that normally follows it must not be.
TEST_F(BackKey, WhileTheTitleMenusCurtainClosesTheShellDoesNotUnpause) {
  startShell();
  toTitleMenu();
  driver.tap("BtnPlay");
  clearModuleLogs();
  driver.back();
  auto log = moduleLog("ClinovaIAP");
  EXPECT_EQ(count(log, "ClinovaIAP.onBackPressed_Game while closing"), 1);
  EXPECT_EQ(count(log, "ClinovaIAP.unpauseGame"), 0);
}

// One press spans two modules: the hub's handler clears itself away and the new title menu is
// built, and the unpause then lands on that menu. The hub's log therefore has no unpauseGame line,
// and the menu's log ends with one.
TEST_F(BackKey, InTheHubItGoesHomeAndUnpausesTheNewTitleMenu) {
  startShell();
  toHub();
  clearModuleLogs();
  driver.back();  // the title menu's file was read at Start: it is made inside the hub's handler
  EXPECT_EQ(shown(), "ClinovaIAP");
  EXPECT_EQ(SWCClass::GameState, "welcome");
  auto hub = moduleLog("GamePlay");
  EXPECT_EQ(hub, (std::vector<std::string>{"GamePlay.onBackPressed_Lobby", "GamePlay.clearGraphics",
                                           "GamePlay.resetAll"}));
  auto menu = moduleLog("ClinovaIAP");
  EXPECT_EQ(menu, (std::vector<std::string>{"ClinovaIAP.constructed", "ClinovaIAP.setPortal GP",
                                            "ClinovaIAP.Main on the shell, alone",
                                            "ClinovaIAP.isHome true", "ClinovaIAP.unpauseGame"}));
}

// The hub is removed while the key is still being handled, so its own key listeners must not run
// for that same press.
TEST_F(BackKey, TheRemovedHubsScreensHearNothingOfTheKeyThatRemovedIt) {
  startShell();
  toHub();
  clearModuleLogs();
  driver.back();
  auto hub = moduleLog("GamePlay");
  EXPECT_EQ(count(hub, "GamePlay.floor key"), 0);
  EXPECT_EQ(count(hub, "GamePlay.key, prevented yes"), 0);
}

// With canBackApp false the shell passes the key on unprevented, which the note "prevented no"
// shows. The scene then prevents it while closing its popup, so the application stays open.
TEST_F(BackKey, WhileAScreensPopupIsOpenTheShellLeavesTheKeyAlone) {
  startShell();
  toTreatment();
  driver.tap("btnPopup");
  ASSERT_FALSE(SWCClass::canBackApp);
  clearModuleLogs();
  driver.back();
  // The shell did not prevent the key (the module's own note says so); the scene did.
  EXPECT_EQ(moduleLog("YCT1"),
            (std::vector<std::string>{"YCT1.key, prevented no", "YCT1.scene closes its popup"}));
  EXPECT_FALSE(stage->application().exitRequested());
}

// Nobody prevents the key here, so its default action, leaving the application, takes place
// without a question.
TEST_F(BackKey, WithCanBackAppFalseAndNoScreenTakingItTheKeyLeavesTheApplication) {
  startShell();
  driver.wait(5);
  SWCClass::canBackApp = false;
  driver.back();
  EXPECT_FALSE(dialogs().hasOpenQuestion());
  EXPECT_TRUE(stage->application().exitRequested());
}

TEST_F(BackKey, WhileAModuleFileIsReadItOnlyPreventsTheDefault) {
  startShell();
  untilStartArmed();
  const rt::Point start = driver.centerOf("start2");
  // Raw stage input puts the press on Start and the back key into one tick. GameState is then
  // already "welcome" while no module is shown.
  stage->pointerDown(start.x, start.y);
  stage->keyDown(rt::Key::BACK);  // in the same tick as Start: the file has not arrived yet
  driver.wait(1);
  EXPECT_EQ(SWCClass::GameState, "welcome");
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(stage->application().exitRequested());
  EXPECT_FALSE(dialogs().hasOpenQuestion());
  driver.wait(1);
  EXPECT_EQ(shown(), "ClinovaIAP");
  // The early key press is not kept for the module: once it appears, its back handler has not been
  // called.
  EXPECT_EQ(count(moduleLog("ClinovaIAP"), "ClinovaIAP.onBackPressed_Game"), 0);
}

struct KeyCase {
  const char* what;
  int key;
  bool asksExit;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
};

class BackKeys : public ShellTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeys, EveryBackKeyAndOnlyThoseAskDuringStartUp) {
  startShell();
  stage->keyDown(GetParam().key);
  driver.wait(1);
  EXPECT_EQ(dialogs().hasOpenQuestion(), GetParam().asksExit) << GetParam().what;
  // Holds for both groups: a back key is prevented by the shell, and the other keys have no exit
  // as their default.
  EXPECT_FALSE(stage->application().exitRequested()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeys,
                         testing::Values(KeyCase{"device back", rt::Key::BACK, true},
                                         KeyCase{"Escape", rt::Key::ESCAPE, true},
                                         KeyCase{"Backspace", rt::Key::BACKSPACE, true},
                                         KeyCase{"Space", rt::Key::SPACE, false},
                                         KeyCase{"Enter", rt::Key::ENTER, false}));

}  // namespace
}  // namespace shell_testing
