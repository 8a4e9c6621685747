// Questions asked in the game's own window: the panel, its answers by tap and by key, and the
// game beneath it, which hears nothing while the question is open.
#include "rt/question_panel.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "rt/clip.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// The game beneath the panel: a button over the whole stage, a running clip, and ears on the
// stage and the application for what reaches the game.
class Game : public Clip {
 public:
  // What reached the game, in order of arrival. Entries from the stage's listener start with
  // "stage", so the same press heard in two places can be told apart.
  std::vector<std::string> heard;
  Game() {
    name = "game";
    place("btnUnder", Look::rect({0, 0, 800, 480}, 0x88AACC, "under"));
    place("spinner", Factory([] {
            auto c = make<Clip>();
            c->frames(100);
            c->look = Look::ellipse(Look::centered(20, 20), 0xFF0000);
            return std::shared_ptr<DisplayObject>(c);
          }));
    // These listen on the game clip, not on the button: a press on btnUnder bubbles up to here,
    // and the target's name tells where it began.
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Game::onPointer);
    addEventListener(MouseEvent::CLICK, this, &Game::onPointer);
  }
  // Kept out of the constructor because the stage is handed in from outside. Keys are heard on the
  // application, pointer and swipe events on the stage.
  void listenOn(Stage& stage) {
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &Game::onStagePointer);
    stage.addEventListener(SwipeEvent::SWIPE, this, &Game::onSwipe);
    stage.application().addEventListener(KeyboardEvent::KEY_DOWN, this, &Game::onKey);
  }
  void onPointer(MouseEvent& e) { heard.push_back(e.type + " " + e.target->name); }
  void onStagePointer(MouseEvent& e) { heard.push_back("stage " + e.type); }
  void onSwipe(SwipeEvent&) { heard.push_back("swipe"); }
  void onKey(KeyboardEvent& e) {
    heard.push_back("key " + std::to_string(e.keyCode));
    e.preventDefault();  // the game keeps its back key
  }
};

// Puts a QuestionPanel in the stage's dialog service with a listening Game beneath it. The game
// member is initialised before the constructor body runs, so it is already on the stage when
// listenOn is called.
class QuestionPanelTest : public StageTest {
 protected:
  QuestionPanelTest() {
    // The panel lives in the stage's own services, so a plain pointer back to the stage is enough.
    stage->services().dialogs = std::make_unique<QuestionPanel>([s = stage.get()] { return s; });
    game->listenOn(*stage);
    driver.wait(1);
  }
  DialogService& dialogs() { return *stage->services().dialogs; }
  // The default title is spelled out again in the tests that compare it letter by letter, so a
  // change here must be made there too. Chosen labels collect in answers in the order they arrive.
  void ask(const std::string& title = "Do you realy want to exit?") {
    dialogs().ask(title, "Yes or no?", "YES!", "NO!",
                  [this](const std::string& chosen) { answers.push_back(chosen); });
  }
  // Looked up afresh on each call, and null when no question is shown, so tests can use it as a
  // yes or no.
  std::shared_ptr<QuestionView> panel() const { return QuestionPanel::shownOn(*stage); }
  // Needs an open question and one of its labels. The centre is taken in the button's own
  // coordinates and turned into stage coordinates, which the driver's taps use.
  Point centreOf(const std::string& label) const {
    auto button = panel()->buttonFor(label);
    return button->localToGlobal(button->ownBounds()->center());
  }
  // The codes all go in before a tick passes, so they are handled together in one tick. An answer
  // they cause arrives a tick later, which is why callers often wait once more.
  void keys(const std::vector<int>& codes) {
    for (int code : codes) stage->keyDown(code);
    driver.wait(1);
  }
  // The panel must be open and have a text field of this name, as neither lookup is checked.
  std::string text(const char* name) const {
    return std::dynamic_pointer_cast<TextField>(panel()->getChildByName(name))->text;
  }

  std::shared_ptr<Game> game = stage->addChild(make<Game>());
  std::vector<std::string> answers;
};

TEST_F(QuestionPanelTest, ATapOnALabelAnswersWithItOnTheNextTick) {
  // The second pass also shows that the same panel can ask again after an answer.
  for (const std::string label : {"YES!", "NO!"}) {
    answers.clear();
    ask();
    ASSERT_TRUE(panel());
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), panel()) << "on top of the game";
    EXPECT_EQ(text("questionTitle"), "Do you realy want to exit?");
    EXPECT_EQ(text("questionMessage"), "Yes or no?");
    EXPECT_EQ(panel()->buttonFor("YES!")->upState.caption, "YES!");
    EXPECT_EQ(panel()->buttonFor("NO!")->upState.caption, "NO!");
    EXPECT_FALSE(panel()->buttonFor("yes!")) << "only the two labels are buttons";

    driver.press(centreOf(label));
    // The label is located again for the release, so the press alone must not have taken the panel
    // down.
    driver.release(centreOf(label));
    EXPECT_FALSE(panel()) << label << ": taken down by the tap";
    EXPECT_TRUE(answers.empty()) << label << ": the answer comes as an event of its own";
    driver.wait(1);
    EXPECT_EQ(answers, std::vector<std::string>{label});
  }
}

TEST_F(QuestionPanelTest, APressAndAReleaseOffTheLabelAnswerNothing) {
  ask();
  const Point yes = centreOf("YES!");
  driver.press(yes);
  driver.release({400, 450});  // slid off the button: no click
  driver.tapAt({400, 150});    // the panel's paper
  driver.tapAt({20, 20});      // the shade
  // An answer comes one tick after its tap, so waiting two gives a wrong one time to show up.
  driver.wait(2);
  EXPECT_TRUE(panel());
  EXPECT_TRUE(answers.empty());
}

struct KeyCase {
  std::vector<int> keys;
  const char* answer;  // "" for none yet
};

TEST_F(QuestionPanelTest, TheKeyboardAnswersAsTheSystemBoxWould) {
  // A question starts on YES!, and the arrows and tab move the highlight. So down, up, down goes
  // to NO!, back to YES! and to NO! again, where Enter takes it. Escape, Backspace and Back give
  // NO! wherever the highlight is, and a letter picks the label that starts with it. In the row
  // without an answer, Q and 7 do nothing and the right arrow only moves the highlight.
  const KeyCase cases[] = {
      {{Key::ENTER}, "YES!"},
      {{Key::SPACE}, "YES!"},
      {{Key::ESCAPE}, "NO!"},
      {{Key::BACKSPACE}, "NO!"},
      {{Key::BACK}, "NO!"},
      {{Key::RIGHT, Key::ENTER}, "NO!"},
      {{Key::RIGHT, Key::LEFT, Key::ENTER}, "YES!"},
      {{'\t', Key::SPACE}, "NO!"},
      {{Key::DOWN, Key::UP, Key::DOWN, Key::ENTER}, "NO!"},
      {{'N'}, "NO!"},
      {{'Y'}, "YES!"},
      {{'Q', '7', Key::RIGHT}, ""},
      // One answer a question, however many keys come in the same tick.
      {{Key::ESCAPE, Key::ENTER}, "NO!"},
  };
  for (const auto& c : cases) {
    answers.clear();
    ask();
    keys(c.keys);
    // The tick inside keys() handles the keys; this one delivers the answer.
    driver.wait(1);
    std::ostringstream keysSaid;
    for (int k : c.keys) keysSaid << k << " ";
    if (*c.answer) {
      EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << keysSaid.str();
      EXPECT_FALSE(panel()) << keysSaid.str();
    } else {
      EXPECT_TRUE(answers.empty()) << keysSaid.str();
      ASSERT_TRUE(panel());
      EXPECT_EQ(panel()->highlighted(), "NO!");
      // The cases share one stage, so the open question is closed here; otherwise the next one
      // would queue behind it.
      keys({Key::ESCAPE});
      driver.wait(1);
    }
  }
}

// Y fits both "Yes" and "Yes, twice", so it must choose neither. Enter still works, because it
// goes by the highlight and not by the letter.
TEST_F(QuestionPanelTest, LabelsThatStartAlikeHaveNoLetterKeys) {
  dialogs().ask("Keep going?", "Again?", "Yes", "Yes, twice",
                [this](const std::string& chosen) { answers.push_back(chosen); });
  keys({'Y'});
  driver.wait(1);
  EXPECT_TRUE(answers.empty());
  keys({Key::ENTER});
  driver.wait(1);
  EXPECT_EQ(answers, std::vector<std::string>{"Yes"});
}

TEST_F(QuestionPanelTest, WhileTheQuestionIsOpenTheGameHearsNothingButItsFramesRunOn) {
  auto spinner = game->childAs<Clip>("spinner");
  ask();
  // Noted while the question is open, so the later comparison shows that the clip kept running
  // beneath it.
  const int frame = spinner->currentFrame();
  keys({Key::LEFT, Key::RIGHT, 'Q'});
  driver.tapAt({30, 30});
  driver.tapAt({400, 240});
  // A quick drag across the shade is no swipe for the game either.
  driver.press({100, 240});
  driver.release({500, 240});
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(game->heard.empty()) << game->heard.front();
  EXPECT_GT(spinner->currentFrame(), frame);

  // The key must be used up by the panel: handed on, it would show in the game's list or ask the
  // application to exit.
  keys({Key::BACK});  // answers the question; the back key goes no further
  driver.wait(1);
  EXPECT_EQ(answers, std::vector<std::string>{"NO!"});
  EXPECT_TRUE(game->heard.empty());
  EXPECT_FALSE(stage->application().exitRequested());

  // Answered: the game has its keys and its pointer back.
  keys({Key::BACK});
  driver.tapAt({30, 30});
  // One tap gives three entries: the press at the game, the same press further up at the stage,
  // then the click.
  EXPECT_EQ(game->heard,
            (std::vector<std::string>{"key " + std::to_string(Key::BACK), "mouseDown btnUnder",
                                      "stage mouseDown", "click btnUnder"}));
}

TEST_F(QuestionPanelTest, QuestionsAskedTogetherAreShownOneAfterAnother) {
  ask("first");
  ask("second");
  EXPECT_EQ(text("questionTitle"), "first");
  keys({Key::ENTER});
  // Only the tick inside keys() has passed, so the second panel is up before the test waits for
  // the answers.
  ASSERT_TRUE(panel()) << "the second follows at once";
  EXPECT_EQ(text("questionTitle"), "second");
  EXPECT_EQ(panel()->highlighted(), "YES!") << "a new question starts on its yes label";
  keys({Key::ESCAPE});
  driver.wait(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"YES!", "NO!"}));
  EXPECT_FALSE(panel());
}

TEST_F(QuestionPanelTest, WhatTheGameAddsLaterGoesBeneathIt) {
  ask();
  auto cover = stage->addChild(std::make_shared<DisplayObject>("cover"));
  cover->look = Look::rect({0, 0, 800, 480}, 0x000000);
  // The cover is added last and fills the stage, so it would lie over the panel; after one tick
  // the panel must be the top child again and get the tap.
  driver.wait(1);
  EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), panel());
  driver.tapAt(centreOf("NO!"));
  driver.wait(1);
  EXPECT_EQ(answers, std::vector<std::string>{"NO!"});
}

TEST_F(QuestionPanelTest, TheScriptsAnswerLineTapsTheLabel) {
  ask();
  std::ostringstream out, err;
  std::istringstream wrong("answer Maybe\n");
  // A failed line makes the script return 1 and leaves the question open, which the next script
  // relies on.
  EXPECT_EQ(driver.runScript(wrong, out, err), 1);
  EXPECT_NE(err.str().find("'Maybe' is not a button of the question 'Do you realy want to exit?'"),
            std::string::npos)
      << err.str();

  // No wait follows this script, because the answer line itself runs until the callback has been
  // called.
  std::istringstream script("expect questionPanel visible true\nanswer NO!\n");
  EXPECT_EQ(driver.runScript(script, out, err), 0) << err.str();
  EXPECT_EQ(answers, std::vector<std::string>{"NO!"}) << "answered by the time the line is done";
  EXPECT_FALSE(panel());

  std::istringstream none("answer YES!\n");
  // Emptied first, so that the search below cannot match text from the earlier scripts.
  err.str("");
  EXPECT_EQ(driver.runScript(none, out, err), 1);
  EXPECT_NE(err.str().find("no question is waiting"), std::string::npos) << err.str();
}

// With no stage to show it on, the question is dropped: its title goes to stderr, the callback is
// not called, and keyDown returns false to leave the key to others.
TEST(QuestionPanelWithoutAStage, SaysSoAndNeverAnswers) {
  QuestionPanel panel([] { return nullptr; });
  bool answered = false;
  testing::internal::CaptureStderr();
  panel.ask("Reset Game", "Sure?", "YES!", "NO!", [&](const std::string&) { answered = true; });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Reset Game"), std::string::npos) << said;
  EXPECT_FALSE(panel.keyDown(Key::ENTER)) << "nothing is open to take the key";
  EXPECT_FALSE(answered);
}

TEST(QuestionPanelTeardown, AStageGoneWithAQuestionOpenAnswersNothing) {
  // Declared outside the block because the callback holds a reference to it and must not outlive
  // it.
  bool answered = false;
  {
    auto stage = testing_support::makeTestStage();
    stage->services().dialogs = std::make_unique<QuestionPanel>([s = stage.get()] { return s; });
    stage->services().dialogs->ask("Reset Game", "Sure?", "YES!", "NO!",
                                   [&](const std::string&) { answered = true; });
    // No tick follows, so the stage is destroyed with both the key and the question pending, and
    // neither may call back on the way down.
    stage->keyDown(Key::ENTER);  // queued, never dispatched
  }
  EXPECT_FALSE(answered);
}

}  // namespace
