#pragma once
// Yes/no questions: SDL's message box for the game, a scripted answerer for tests and headless
// runs. Both deliver the chosen label through `post`, so that it arrives as an event on a later
// tick.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/services.hpp"

struct SDL_Window;

namespace rt {

using PostFunction = std::function<void(std::function<void()>)>;

struct DialogQuestion {
  std::string title;
  std::string message;
  std::string yesLabel;
  std::string noLabel;
};

class SdlDialogs : public DialogService {
 public:
  // `parentWindow` (may be empty, or give null) is the window the box is modal to.
  explicit SdlDialogs(PostFunction post, std::function<SDL_Window*()> parentWindow = {});
  // Where the system shows no box (none at all, or SDL cannot open one), questions go to
  // `fallback` instead (the game's own window, QuestionPanel).
  void setFallback(std::unique_ptr<DialogService> fallback) { fallback_ = std::move(fallback); }
  // False when there is no window system to show a box on (SDL_VIDEODRIVER dummy or offscreen,
  // or neither DISPLAY nor WAYLAND_DISPLAY set) and no fallback that can ask.
  bool isSupported() const override;
  // The rule behind isSupported: `videoDriver` may be null (none chosen yet).
  static bool supportedOn(const char* videoDriver, bool haveWindowSystem);
  // Blocks until the player chooses (the box is modal). Closing the box counts as the no button.
  // Where no box can be shown, one line goes to stderr and the fallback asks; without one, no
  // answer ever comes. After one box has failed, the fallback asks straight away.
  void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
           const std::string& noLabel,
           std::function<void(const std::string& chosen)> answer) override;
  bool keyDown(int keyCode) override { return fallback_ && fallback_->keyDown(keyCode); }

 private:
  bool boxesSupported() const;

  PostFunction post_;
  std::function<SDL_Window*()> parentWindow_;
  std::unique_ptr<DialogService> fallback_;
  bool boxFailed_ = false;
};

class ScriptedDialogs : public DialogService {
 public:
  // With an empty `post`, answers are delivered at once, inside answer().
  explicit ScriptedDialogs(PostFunction post = {});

  bool isSupported() const override { return supported_; }
  void setSupported(bool supported) { supported_ = supported; }
  // Keeps the question until answer() is called. Unsupported: logged as not shown, no answer ever.
  void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
           const std::string& noLabel,
           std::function<void(const std::string& chosen)> answer) override;

  // Answers the oldest open question with one of its two labels (through `post`). False, and the
  // question stays open, when none is open or the label is neither of its buttons.
  bool answer(const std::string& label);
  bool hasOpenQuestion() const { return !open_.empty(); }
  // The oldest open question; only valid while hasOpenQuestion().
  const DialogQuestion& openQuestion() const { return open_.front().question; }

  struct Asked {
    DialogQuestion question;
    bool shown = false;  // false when the service was unsupported at the time
  };
  const std::vector<Asked>& asked() const { return asked_; }

 private:
  struct Open {
    DialogQuestion question;
    std::function<void(const std::string&)> answer;
  };
  PostFunction post_;
  bool supported_ = true;
  std::deque<Open> open_;
  std::vector<Asked> asked_;
};

}  // namespace rt
