/*
 * Shows one of two buttons by frame and turns the switch when that button is clicked. The state
 * itself belongs to the subclass, which reports it through isOff() and changes it in turn().
 */
#include "menu/sound/SoundSwitch_ClinovaIAP.hpp"

#include "shell/art/Placeholder.hpp"

SoundSwitch_ClinovaIAP::SoundSwitch_ClinovaIAP(std::string offName, std::string onName,
                                               const std::string& what)
    : offName_(std::move(offName)), onName_(std::move(onName)) {
  using namespace art;
  using rt::Look;
  frames(OFF);
  place(offName_, button(captioned(Look::round(box(210, 42), 0xA5D6A7), what + ": on", 18)), ON,
        ON);
  place(onName_,
        button(captioned(Look::round(box(210, 42), 0xCFD8DC), what + ": off", 18, 0x616161)), OFF,
        OFF);
  addEventListener(rt::MouseEvent::CLICK, this, &SoundSwitch_ClinovaIAP::onClick);
}

// Relies on the subclass's isOff(), so the constructor here cannot call it.
void SoundSwitch_ClinovaIAP::showState() { gotoAndStop(isOff() ? OFF : ON); }

void SoundSwitch_ClinovaIAP::onClick(rt::MouseEvent& event) {
  const std::string tapped = event.target ? event.target->name : std::string();
  if (tapped != offName_ && tapped != onName_) return;
  // The button seen while the switch is on carries offName_, so a click on it moves to frame 2 and
  // calls turn(true).
  const bool off = tapped == offName_;
  gotoAndStop(off ? OFF : ON);
  turn(off);
}
