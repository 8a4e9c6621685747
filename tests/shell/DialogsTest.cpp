// The exit and reset questions through the dialog service.
#include <gtest/gtest.h>

#include <algorithm>

#include "rt/question_panel.hpp"
#include "rt/text_field.hpp"
#include "shell/ShellTest.hpp"

namespace shell_testing {
namespace {

using Dialogs = ShellTest;

// Asks the exit and reset questions and follows each answer to its effect, or to the lack of one.
// Most tests use the fixture's dialog service, which records what was asked and lets the driver
// answer by button label. Others switch that service off, remove it, or replace it with a panel
// drawn in the game's own window. The effects are read from the application's exit request, the
// hub's log and the module shown.
struct Answer {
  const char* label;
  bool acts;  // the question's action follows: the exit, or the reset
  friend void PrintTo(const Answer& a, std::ostream* os) { *os << a.label; }
};

class ExitQuestion : public ShellTest, public testing::WithParamInterface<Answer> {};

TEST_P(ExitQuestion, OnlyYesEndsTheApplication) {
  startShell();
  duringStartUp();
  shell->closeGame();
  ASSERT_TRUE(dialogs().hasOpenQuestion());
  const rt::DialogQuestion& q = dialogs().openQuestion();
  EXPECT_EQ(q.title, "Do you realy want to exit?");
  EXPECT_EQ(q.message, "Yes or no?");
  EXPECT_EQ(q.yesLabel, "YES!");
  EXPECT_EQ(q.noLabel, "NO!");
  EXPECT_FALSE(stage->application().exitRequested());  // the answer comes on a later tick
  driver.answer(GetParam().label);
  EXPECT_EQ(stage->application().exitRequested(), GetParam().acts);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitQuestion,
                         testing::Values(Answer{"YES!", true}, Answer{"NO!", false}));

class ResetQuestion : public ShellTest, public testing::WithParamInterface<Answer> {};

TEST_P(ResetQuestion, OnlyYesResetsTheModuleShown) {
  startShell();
  toHub();
  driver.tap("BtnReset");
  ASSERT_TRUE(dialogs().hasOpenQuestion());
  const rt::DialogQuestion& q = dialogs().openQuestion();
  EXPECT_EQ(q.title, "Reset Game");
  EXPECT_EQ(q.message, "Are you sure you want to reset your game? All progress will be lost.");
  EXPECT_EQ(q.yesLabel, "YES!");
  EXPECT_EQ(q.noLabel, "NO!");
  clearModuleLogs();
  driver.answer(GetParam().label);
  // A reset counts only if resetGame is the one line noted since the logs were cleared, so a
  // second call or extra work would fail the "YES!" case.
  const bool reset = moduleLog("GamePlay") == std::vector<std::string>{"GamePlay.resetGame"};
  EXPECT_EQ(reset, GetParam().acts);
  EXPECT_FALSE(stage->application().exitRequested());
}

INSTANTIATE_TEST_SUITE_P(Answers, ResetQuestion,
                         testing::Values(Answer{"YES!", true}, Answer{"NO!", false}));

// The service exists but reports itself unsupported. Both requests must then pass without asking
// and without acting as though "YES!" had been chosen.
TEST_F(Dialogs, WithoutADialogServiceNeitherQuestionIsShownAndTheGameGoesOn) {
  dialogs().setSupported(false);
  startShell();
  toHub();
  driver.back();  // the hub's back key goes home...
  ASSERT_EQ(shown(), "ClinovaIAP");
  shell->closeGame();
  shell->showModalResetQuestionDialog();
  driver.wait(2);
  EXPECT_TRUE(dialogs().asked().empty());
  EXPECT_FALSE(stage->application().exitRequested());
  EXPECT_EQ(shown(), "ClinovaIAP");
}

// Here the service pointer itself is null, unlike the unsupported service above. The back key must
// still be prevented, or its default would end the application.
TEST_F(Dialogs, WithNoDialogServiceAtAllTheBackKeyAsksNothing) {
  stage->services().dialogs.reset();
  startShell();
  duringStartUp();
  driver.back();
  EXPECT_FALSE(stage->application().exitRequested());
  untilStartArmed();
}

// Passing true skips the question, and the exit is requested within the call itself, before a
// tick.
TEST_F(Dialogs, CloseGameWithTrueExitsAtOnce) {
  startShell();
  shell->closeGame(true);
  EXPECT_TRUE(stage->application().exitRequested());
  EXPECT_TRUE(dialogs().asked().empty());
}

// During start-up no module is there to receive the reset, so even a "YES!" must change nothing.
TEST_F(Dialogs, ResetWithNoModuleShownDoesNothing) {
  startShell();
  duringStartUp();
  shell->showModalResetQuestionDialog();
  driver.answer("YES!");
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(stage->application().exitRequested());
}

TEST_F(Dialogs, AnAnswerArrivingAfterTheShellIsGoneIsIgnored) {
  startShell();
  shell->closeGame();
  ASSERT_TRUE(dialogs().hasOpenQuestion());
  // The stage's reference and the fixture's own are both dropped before collecting, so the shell
  // can go while its question is still open. The late "YES!" must not reach it or cause an exit.
  stage->removeChild(shell);
  shell.reset();
  stage->collect();
  driver.answer("YES!");
  EXPECT_FALSE(stage->application().exitRequested());
}

// Where the system shows no message box, both questions are asked in the game's own window.
class QuestionsInTheWindow : public ShellTest {
 protected:
  QuestionsInTheWindow() {
    // Replaced before a test starts the shell. The panel gets a raw stage pointer, so it does not
    // keep the stage alive.
    stage->services().dialogs =
        std::make_unique<rt::QuestionPanel>([s = stage.get()] { return s; });
  }
  // Returns a fixed text when no panel is shown, so a test can check for a closed question by
  // comparing strings. The field name must exist on the panel, as the result is used unchecked.
  std::string shownText(const char* field) const {
    auto panel = rt::QuestionPanel::shownOn(*stage);
    if (!panel) return "(no question)";
    return panel->childAs<rt::TextField>(field)->text;
  }
};

// The second back press goes to the open question and answers it, where a shell reaction would ask
// again. The third press finds no question open and asks anew.
TEST_F(QuestionsInTheWindow, TheBackKeyAsksToExitThereAndOnlyYesLeaves) {
  startShell();
  duringStartUp();
  driver.back();
  EXPECT_EQ(shownText("questionTitle"), "Do you realy want to exit?");
  EXPECT_EQ(shownText("questionMessage"), "Yes or no?");
  driver.back();  // on the open question the back key is its "NO!"
  driver.wait(1);
  EXPECT_EQ(shownText("questionTitle"), "(no question)");
  EXPECT_FALSE(stage->application().exitRequested());
  untilStartArmed();  // the start-up ran on undisturbed

  driver.back();
  driver.answer("YES!");
  EXPECT_TRUE(stage->application().exitRequested());
}

// Asks twice in one session: after "NO!" the hub's log stays empty and the button still works, and
// Enter then confirms the second question. The hub remains shown after its reset.
TEST_F(QuestionsInTheWindow, TheResetQuestionReachesTheHub) {
  startShell();
  toHub();
  driver.tap("BtnReset");
  EXPECT_EQ(shownText("questionTitle"), "Reset Game");
  EXPECT_EQ(shownText("questionMessage"),
            "Are you sure you want to reset your game? All progress will be lost.");
  clearModuleLogs();
  driver.answer("NO!");
  EXPECT_TRUE(moduleLog("GamePlay").empty());

  driver.tap("BtnReset");
  stage->keyDown(rt::Key::ENTER);  // the keyboard's choice starts on "YES!"
  driver.wait(2);
  EXPECT_EQ(moduleLog("GamePlay"), std::vector<std::string>{"GamePlay.resetGame"});
  EXPECT_EQ(shown(), "GamePlay");
}

}  // namespace
}  // namespace shell_testing
