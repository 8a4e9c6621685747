#include "shell/clips/LogoButton.hpp"

#include <string>

#include "rt/stage.hpp"
#include "shell/ShellSettings.hpp"

LogoButton::LogoButton(rt::Look l, bool newWindow) : newWindow_(newWindow) {
  look = std::move(l);
  // Frame 1: a button (pointing hand) that listens for presses.
  action(1, [this] {
    buttonMode = true;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LogoButton::onLogoClick);
  });
}

void LogoButton::onLogoClick(rt::MouseEvent&) {
  rt::Stage* stage = rt::Stage::current();
  if (!stage || !stage->services().urls) return;
  // A refusal or a failure of the browser is reported by the opener; the game goes on.
  stage->services().urls->open(std::string(shell_settings::MAKER_SITE_URL), newWindow_);
}
