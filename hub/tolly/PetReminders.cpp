// The seated pets remind the player of themselves: every 180 ticks one of their bubbles, drawn
// at random, pops over its seat. A popup over the floor holds them back.

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "rt/stage.hpp"

namespace {
constexpr int kTicksToReminder = 180;
}  // namespace

void Step_GamePlay::callHint() {
  if (GamePlay::statics.isPopUp) {
    // The first pet's bubble rests while the popup is open.
    if (!ordHudArray.empty() && ordHudArray.front()->currentLabel() != "blank")
      ordHudArray.front()->gotoAndStop(1);
    return;
  }
  if (isFight || ++waitTime < kTicksToReminder) return;
  waitTime = 0;
  rt::Stage* on = stage();
  if (ordHudArray.empty() || !on) return;
  auto& bubble = ordHudArray[std::size_t(on->services().random.nextInt(int(ordHudArray.size())))];
  if (bubble->currentFrame() != 1) return;  // one still showing is left to finish
  bubble->gotoAndPlay(2);
  toFront(bubble->name);
}
