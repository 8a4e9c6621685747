/*
 * Shows one of two buttons depending on the frame and handles the clicks of both in one listener
 * on the switch itself, which changes the frame before passing the new state to turn_.
 */
#include "shell/kit/SoundSwitch.hpp"

#include "shell/art/Placeholder.hpp"

SoundSwitch::SoundSwitch(std::string offName, std::string onName, const std::string& what,
                         Size size, bool isOff, void (*turn)(bool off))
    : offName_(std::move(offName)), onName_(std::move(onName)), turn_(turn) {
  using namespace art;
  using rt::Look;
  const auto buttonBox = box(size.width, size.height);
  frames(OFF);
  place(offName_, button(captioned(Look::round(buttonBox, 0xA5D6A7), what + ": on", size.fontSize)),
        ON, ON);
  place(
      onName_,
      button(captioned(Look::round(buttonBox, 0xCFD8DC), what + ": off", size.fontSize, 0x616161)),
      OFF, OFF);
  // Only the picture is set here; turn_ is not called until a click.
  gotoAndStop(isOff ? OFF : ON);
  addEventListener(rt::MouseEvent::CLICK, this, &SoundSwitch::onClick);
}

void SoundSwitch::onClick(rt::MouseEvent& event) {
  const std::string tapped = event.target ? event.target->name : std::string();
  if (tapped != offName_ && tapped != onName_) return;
  // The button named offName_ shows while the switch is on: with "s1" as offName_, a click on "s1"
  // goes to OFF and calls turn_(true).
  const bool off = tapped == offName_;
  gotoAndStop(off ? OFF : ON);
  turn_(off);
}
