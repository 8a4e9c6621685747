/*
 * Records the questions asked and lets the calling code answer them by label, oldest first.
 */
#include "rt/dialogs.hpp"

namespace rt {

ScriptedDialogs::ScriptedDialogs(PostFunction post) : post_(std::move(post)) {}

void ScriptedDialogs::ask(const std::string& title, const std::string& message,
                          const std::string& yesLabel, const std::string& noLabel,
                          std::function<void(const std::string& chosen)> answer) {
  DialogQuestion question{title, message, yesLabel, noLabel};
  // Recorded even when dialogs are unsupported, though such a question never becomes open and its
  // answer callback is dropped.
  asked_.push_back({question, supported_});
  if (supported_) open_.push_back({std::move(question), std::move(answer)});
}

bool ScriptedDialogs::answer(const std::string& label) {
  if (open_.empty()) return false;
  const DialogQuestion& question = open_.front().question;
  if (label != question.yesLabel && label != question.noLabel) return false;
  // Taken out of the queue before it is called, so the callback may itself ask or answer another
  // question.
  auto callback = std::move(open_.front().answer);
  open_.pop_front();
  if (!callback) return true;
  if (post_)
    post_([callback = std::move(callback), label] { callback(label); });
  else
    callback(label);
  return true;
}

}  // namespace rt
