#pragma once
// Yes/no questions asked in the game's own window, for systems that cannot show a message box:
// a panel on top of the stage with the title, the message and the two labels. A tap on a
// label, or the keyboard, answers it; the answer arrives on the next tick, as a message box's
// does. While it is open the panel has the pointer and the keys to itself, and the game's
// frames run on beneath it.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "rt/container.hpp"
#include "rt/dialogs.hpp"
#include "rt/event.hpp"

namespace rt {

class SimpleButton;
class Stage;

// The panel of one question. Keys: Left, Right, Up, Down and Tab move the highlight between
// the two labels; Enter and Space choose the highlighted one (the yes label at first); the back
// keys choose the no label; the first letter of a label chooses it when the two differ there.
class QuestionView : public Container {
 public:
  static constexpr const char* NAME = "questionPanel";
  static constexpr const char* YES_BUTTON = "questionYes";
  static constexpr const char* NO_BUTTON = "questionNo";

  QuestionView(DialogQuestion question, std::function<void(const std::string&)> chosen);

  const DialogQuestion& question() const { return question_; }
  // The button that gives `label`; none for any other text.
  std::shared_ptr<SimpleButton> buttonFor(const std::string& label) const;
  const std::string& highlighted() const;
  void keyDown(int keyCode);

 private:
  void choose(const std::string& label);
  void highlight(bool yes);
  void onClick(MouseEvent& e);
  void keepFromGame(Event& e) { e.stopPropagation(); }
  void onEnterFrame(Event&);

  DialogQuestion question_;
  std::function<void(const std::string&)> chosen_;
  std::shared_ptr<SimpleButton> yes_;
  std::shared_ptr<SimpleButton> no_;
  bool yesHighlighted_ = true;
  bool answered_ = false;
};

class QuestionPanel : public DialogService {
 public:
  // `stage` gives the stage to ask on; by default the run's current stage.
  explicit QuestionPanel(std::function<Stage*()> stage = {});
  ~QuestionPanel() override;

  bool isSupported() const override { return true; }
  // Shown at once, or after the questions already waiting have been answered. Without a stage,
  // one line goes to stderr and no answer ever comes.
  void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
           const std::string& noLabel,
           std::function<void(const std::string& chosen)> answer) override;
  bool keyDown(int keyCode) override;

  // The panel of the question open on `stage`, whichever service put it there.
  static std::shared_ptr<QuestionView> shownOn(const Stage& stage);

 private:
  struct Waiting {
    DialogQuestion question;
    std::function<void(const std::string&)> answer;
  };
  Stage* stage() const;
  void showNext();
  void chosen(const std::string& label);

  std::function<Stage*()> stage_;
  std::deque<Waiting> waiting_;
  std::shared_ptr<QuestionView> view_;
  std::function<void(const std::string&)> answer_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // the views' way to tell it is gone
};

}  // namespace rt
