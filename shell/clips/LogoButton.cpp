#include "shell/clips/LogoButton.hpp"

#include <string>

#include "GameURL/URLHandler.hpp"

LogoButton::LogoButton(rt::Look l, bool newWindow) : newWindow_(newWindow) {
  look = std::move(l);
  // Frame 1: a button (pointing hand) that listens for presses.
  action(1, [this] {
    buttonMode = true;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LogoButton::onLogoClick);
  });
}

void LogoButton::onLogoClick(rt::MouseEvent&) {
  // The catalogue's one maker site, through the same allow-list and reporting as every store
  // link: a refusal or a failing browser is reported, and the game goes on.
  URLHandler::openLink(URLHandler::siteURL, newWindow_);
}
