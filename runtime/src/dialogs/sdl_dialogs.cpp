/*
 * Asks through SDL's native message box and passes the question to fallback_ when no box can be
 * shown. The box blocks ask until it is closed; the chosen label then goes out through post_, or
 * directly if there is none. After a failure with a fallback present, boxFailed_ sends later
 * questions straight there.
 */
#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "rt/dialogs.hpp"

namespace rt {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool hasEnv(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

}  // namespace

SdlDialogs::SdlDialogs(PostFunction post, std::function<SDL_Window*()> parentWindow)
    : post_(std::move(post)), parentWindow_(std::move(parentWindow)) {}

bool SdlDialogs::supportedOn(const char* videoDriver, bool haveWindowSystem) {
  // A null driver name is no refusal; the window system alone then decides.
  if (videoDriver &&
      (equalsIgnoringCase(videoDriver, "dummy") || equalsIgnoringCase(videoDriver, "offscreen")))
    return false;
  return haveWindowSystem;
}

bool SdlDialogs::isSupported() const {
  return boxesSupported() || (fallback_ && fallback_->isSupported());
}

bool SdlDialogs::boxesSupported() const {
  const char* driver =
      SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
  // SDL's boxes on Linux need an X11 or Wayland display to open on.
  return supportedOn(driver, hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY"));
}

void SdlDialogs::ask(const std::string& title, const std::string& message,
                     const std::string& yesLabel, const std::string& noLabel,
                     std::function<void(const std::string& chosen)> answer) {
  // This moves answer away, so it may run only once per question; each caller returns straight
  // after it.
  auto askInstead = [&] {
    if (fallback_) fallback_->ask(title, message, yesLabel, noLabel, std::move(answer));
  };
  if (boxFailed_) return askInstead();
  if (!boxesSupported()) {
    std::cerr << "dialogs: no message boxes on this display; "
              << (fallback_ ? "asked in the game's window: " : "not asked: ") << title << "\n";
    // Without a fallback the flag stays false, and the display is tested again at the next
    // question.
    boxFailed_ = fallback_ != nullptr;  // said once; from now on the window asks
    return askInstead();
  }
  enum : int { NO = 0, YES = 1 };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, NO, noLabel.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, YES, yesLabel.c_str()},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parentWindow_ ? parentWindow_() : nullptr;
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  // SDL leaves -1 here when the box is closed without a button. Anything but YES is taken as the
  // no label below, so closing the box means no.
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::cerr << "dialogs: cannot show \"" << title << "\": " << SDL_GetError()
              << (fallback_ ? "; asked in the game's window" : "") << "\n";
    boxFailed_ = fallback_ != nullptr;
    return askInstead();
  }
  std::string label = chosen == YES ? yesLabel : noLabel;
  if (!answer) return;
  if (post_)
    post_([answer = std::move(answer), label = std::move(label)] { answer(label); });
  else
    answer(label);
}

}  // namespace rt
