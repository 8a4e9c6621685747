#include "rt/question_panel.hpp"

#include <iostream>

#include "rt/stage.hpp"

namespace rt {

QuestionPanel::QuestionPanel(std::function<Stage*()> stage) : stage_(std::move(stage)) {}

// A stage being torn down drops its services before its children: a view still on it may
// outlive the panel, and its callback then finds life_ gone.
QuestionPanel::~QuestionPanel() = default;

Stage* QuestionPanel::stage() const { return stage_ ? stage_() : Stage::current(); }

void QuestionPanel::ask(const std::string& title, const std::string& message,
                        const std::string& yesLabel, const std::string& noLabel,
                        std::function<void(const std::string& chosen)> answer) {
  if (!stage()) {
    std::cerr << "dialogs: no game window to ask in; not asked: " << title << "\n";
    return;
  }
  waiting_.push_back({{title, message, yesLabel, noLabel}, std::move(answer)});
  if (!view_) showNext();
}

void QuestionPanel::showNext() {
  Stage* on = stage();
  if (waiting_.empty() || !on) return;
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  answer_ = std::move(next.answer);
  view_ = std::make_shared<QuestionView>(
      std::move(next.question), [this, life = std::weak_ptr<char>(life_)](const std::string& l) {
        if (!life.expired()) chosen(l);
      });
  on->addChild(view_);
}

void QuestionPanel::chosen(const std::string& label) {
  Stage* on = stage();
  auto view = std::move(view_);
  auto answer = std::move(answer_);
  answer_ = nullptr;
  if (on && view) {
    // The view is taken down from inside its own handler: the stage keeps it to the tick's end.
    on->release(view);
    on->removeChild(view);
  }
  if (answer && on) on->post([answer = std::move(answer), label] { answer(label); });
  showNext();
}

bool QuestionPanel::keyDown(int keyCode) {
  if (!view_) return false;
  auto view = view_;  // an answer takes it down inside the call
  view->keyDown(keyCode);
  return true;
}

std::shared_ptr<QuestionView> QuestionPanel::shownOn(const Stage& stage) {
  const auto& children = stage.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (auto view = std::dynamic_pointer_cast<QuestionView>(*it)) return view;
  return nullptr;
}

}  // namespace rt
