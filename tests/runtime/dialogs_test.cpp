/*
 * Checks how yes/no questions are asked and how the chosen label comes back through a callback.
 * The scripted service holds questions open until the test answers them, and hands the answer to a
 * post queue when it was given one, so drain() decides when the callback runs. The SDL service is
 * tested without a display, where it either reports the question on stderr or passes it to a
 * fallback service. Environment overrides create that situation and undo it afterwards.
 */
#include "rt/dialogs.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "post_queue.hpp"

namespace {

using rt::ScriptedDialogs;
using testing_support::PostQueue;

struct Answers {
  std::vector<std::string> chosen;
  // The returned callback holds a pointer to this object, so the object must stay in place until
  // the last answer has been delivered.
  std::function<void(const std::string&)> record() {
    return [this](const std::string& label) { chosen.push_back(label); };
  }
};

void askExit(rt::DialogService& dialogs, Answers& answers) {
  dialogs.ask("Do you realy want to exit?", "Yes or no?", "YES!", "NO!", answers.record());
}

TEST(ScriptedDialogsTest, TheAnswerArrivesOnTheNextTick) {
  PostQueue queue;
  ScriptedDialogs dialogs(queue.poster());
  Answers answers;
  askExit(dialogs, answers);

  ASSERT_TRUE(dialogs.hasOpenQuestion());
  EXPECT_EQ(dialogs.openQuestion().title, "Do you realy want to exit?");
  EXPECT_EQ(dialogs.openQuestion().message, "Yes or no?");
  EXPECT_EQ(dialogs.openQuestion().yesLabel, "YES!");
  EXPECT_EQ(dialogs.openQuestion().noLabel, "NO!");

  EXPECT_TRUE(dialogs.answer("YES!"));
  EXPECT_FALSE(dialogs.hasOpenQuestion());
  EXPECT_TRUE(answers.chosen.empty()) << "answered inside answer(), not on a later tick";
  EXPECT_EQ(queue.drain(), 1);
  EXPECT_EQ(answers.chosen, (std::vector<std::string>{"YES!"}));
}

TEST(ScriptedDialogsTest, OnlyOneOfTheTwoLabelsAnswers) {
  PostQueue queue;
  ScriptedDialogs dialogs(queue.poster());
  Answers answers;
  EXPECT_FALSE(dialogs.answer("YES!")) << "nothing was asked";
  askExit(dialogs, answers);
  // Labels are compared exactly, case included, and a wrong one leaves the question open.
  EXPECT_FALSE(dialogs.answer("yes!"));
  EXPECT_FALSE(dialogs.answer(""));
  EXPECT_TRUE(dialogs.hasOpenQuestion());
  EXPECT_TRUE(dialogs.answer("NO!"));
  queue.drain();
  EXPECT_EQ(answers.chosen, (std::vector<std::string>{"NO!"}));
}

TEST(ScriptedDialogsTest, QuestionsAreAnsweredInTheOrderAsked) {
  ScriptedDialogs dialogs;  // no queue: answers are delivered at once
  Answers exitAnswers, resetAnswers;
  askExit(dialogs, exitAnswers);
  dialogs.ask("Reset Game", "Are you sure you want to reset your game? All progress will be lost.",
              "YES!", "NO!", resetAnswers.record());
  // The oldest open question takes the answer, so the first NO! goes to the exit question and
  // Reset Game becomes the open one.
  EXPECT_TRUE(dialogs.answer("NO!"));
  EXPECT_EQ(exitAnswers.chosen, (std::vector<std::string>{"NO!"}));
  EXPECT_EQ(dialogs.openQuestion().title, "Reset Game");
  EXPECT_TRUE(dialogs.answer("YES!"));
  EXPECT_EQ(resetAnswers.chosen, (std::vector<std::string>{"YES!"}));
  ASSERT_EQ(dialogs.asked().size(), 2u);
  EXPECT_TRUE(dialogs.asked()[1].shown);
}

TEST(ScriptedDialogsTest, AnUnavailableServiceAsksNothingAndNeverAnswers) {
  PostQueue queue;
  ScriptedDialogs dialogs(queue.poster());
  dialogs.setSupported(false);
  EXPECT_FALSE(dialogs.isSupported());
  Answers answers;
  askExit(dialogs, answers);
  EXPECT_FALSE(dialogs.hasOpenQuestion());
  EXPECT_FALSE(dialogs.answer("YES!"));
  EXPECT_EQ(queue.drain(), 0);
  EXPECT_TRUE(answers.chosen.empty());
  // The question is still logged, with shown false, so a test can tell "asked but not shown" from
  // "never asked".
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_FALSE(dialogs.asked()[0].shown);
}

struct Display {
  const char* driver;
  bool windowSystem;
  bool supported;
};

TEST(SdlDialogsTest, BoxesNeedAWindowSystem) {
  // The driver name is matched without regard to case, and a null name counts as supported as long
  // as there is a window system.
  const Display cases[] = {
      {"dummy", true, false}, {"DUMMY", true, false},  {"offscreen", true, false},
      {"x11", true, true},    {"wayland", true, true}, {"x11", false, false},
      {nullptr, true, true},  {nullptr, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::SdlDialogs::supportedOn(c.driver, c.windowSystem), c.supported)
        << (c.driver ? c.driver : "(none)") << " window system " << c.windowSystem;
}

// Restores an environment variable when the test ends.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because setenv() may invalidate the pointer getenv()
    // returned. An unset variable leaves old_ empty, so the destructor unsets it again instead of
    // setting it to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~EnvOverride() { set(old_ ? old_->c_str() : nullptr); }

 private:
  void set(const char* value) {
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
  }
  // Kept as a bare pointer and used again in the destructor, so the name must outlive this object;
  // the string literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

// No window system to show a box on, for the length of a test.
struct NoDisplay {
  EnvOverride driver{"SDL_VIDEODRIVER", "dummy"};
  EnvOverride display{"DISPLAY", nullptr};
  EnvOverride wayland{"WAYLAND_DISPLAY", nullptr};
};

TEST(SdlDialogsTest, WithoutADisplayItSaysSoAndNeverAnswers) {
  // Declared first, so the environment is changed before the dialogs are built and restored only
  // after they are destroyed.
  NoDisplay noDisplay;
  PostQueue queue;
  rt::SdlDialogs dialogs(queue.poster());
  EXPECT_FALSE(dialogs.isSupported());
  Answers answers;
  ::testing::internal::CaptureStderr();
  askExit(dialogs, answers);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Do you realy want to exit?"), std::string::npos) << said;
  // One newline means one message line for the one question.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  EXPECT_EQ(queue.drain(), 0);
  EXPECT_TRUE(answers.chosen.empty());
}

TEST(SdlDialogsTest, WithoutADisplayTheFallbackAsksAndItIsSaidOnce) {
  NoDisplay noDisplay;
  PostQueue queue;
  rt::SdlDialogs dialogs(queue.poster());
  auto fallback = std::make_unique<ScriptedDialogs>();
  // The reference is taken before the move empties the pointer. Changing owners does not move the
  // object itself, so the test can still answer through it.
  ScriptedDialogs& window = *fallback;
  dialogs.setFallback(std::move(fallback));
  EXPECT_TRUE(dialogs.isSupported()) << "the game's window can always ask";

  Answers answers;
  ::testing::internal::CaptureStderr();
  askExit(dialogs, answers);
  askExit(dialogs, answers);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Two questions were asked but one line was written: the notice about the fallback is not
  // repeated.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("asked in the game's window"), std::string::npos) << said;

  ASSERT_EQ(window.asked().size(), 2u);
  EXPECT_EQ(window.openQuestion().title, "Do you realy want to exit?");
  EXPECT_EQ(window.openQuestion().yesLabel, "YES!");
  EXPECT_TRUE(window.answer("YES!"));
  EXPECT_EQ(answers.chosen, (std::vector<std::string>{"YES!"})) << "through the same callback";
}

}  // namespace
