// Tolly's wish bubble: a wish shown over her head, and the pointing hand that shows the
// player where to answer a wish to move.

#include "hub/floor/Step_GamePlay.hpp"

namespace {
constexpr rt::Point kBubbleAtDesk{240, 95};
constexpr rt::Point kBubbleByPets{440, 95};
}  // namespace

void Step_GamePlay::showHint(const std::string& wish) {
  responseTime = 0;  // the idle expressions wait again
  auto bubble = clip("tollyhint");
  if (!bubble) return;
  bubble->visible = true;
  const rt::Point at = currentVezu && currentVezu == clip("tolly2") ? kBubbleByPets : kBubbleAtDesk;
  bubble->x = at.x;
  bubble->y = at.y;
  bubble->gotoAndPlay(2);
  gotoStop("tollyhint.tollyhint1", wish);
}

void Step_GamePlay::SetHand() {
  auto bubble = clip("tollyhint");
  auto picture = clip("tollyhint.tollyhint1");
  if (!bubble || !picture || bubble->currentLabel() != "end" || dragObject) return;
  const std::string wish = picture->currentLabel();
  const bool atDesk = currentVezu == clip("tolly1");
  auto takesTaps = [this](const char* zone) {
    if (auto z = child(zone)) z->mouseEnabled = true;
  };
  if (wish == "h_dressup") {
    gotoStop("hand", atDesk ? 2 : 7);
  } else if (wish == "h_pets" || wish == "h_fightpet") {
    takesTaps("droptolly1");
    gotoStop("hand", 3);
  } else if (wish == "h_seat") {
    takesTaps("droptolly2");
    gotoStop("hand", 4);
  }
}
