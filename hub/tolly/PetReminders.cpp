// The seated pets remind the player of themselves: every 180 ticks one of their bubbles, drawn
// at random, pops over its seat. A popup over the floor holds them back.

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "rt/stage.hpp"

namespace {
constexpr int kTicksToReminder = 180;
}  // namespace

void FloorTolly::callHint() {
  if (GamePlay::statics.isPopUp) {
    // The first pet's bubble rests while the popup is open.
    if (!owner_.day().ordHudArray.empty() &&
        owner_.day().ordHudArray.front()->currentLabel() != "blank")
      owner_.day().ordHudArray.front()->gotoAndStop(1);
    return;
  }
  if (state_.isFight || ++owner_.day().waitTime < kTicksToReminder) return;
  owner_.day().waitTime = 0;
  rt::Stage* on = floor_.floor().stage();
  if (owner_.day().ordHudArray.empty() || !on) return;
  auto& bubble = owner_.day().ordHudArray[std::size_t(
      on->services().random.nextInt(int(owner_.day().ordHudArray.size())))];
  if (bubble->currentFrame() != 1) return;  // one still showing is left to finish
  bubble->gotoAndPlay(2);
  floor_.toFront(bubble->name);
}
