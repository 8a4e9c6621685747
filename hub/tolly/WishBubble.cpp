// Tolly's wish bubble: a wish shown over her head, and the pointing hand that shows the
// player where to answer a wish to move.

#include "hub/tolly/FloorTolly.hpp"

namespace {
constexpr rt::Point kBubbleAtDesk{240, 95};
constexpr rt::Point kBubbleByPets{440, 95};
}  // namespace

void FloorTolly::showHint(const std::string& wish) {
  responseTime = 0;  // the idle expressions wait again
  auto bubble = floor_.clip("tollyhint");
  if (!bubble) return;
  bubble->visible = true;
  const rt::Point at =
      currentVezu && currentVezu == floor_.clip("tolly2") ? kBubbleByPets : kBubbleAtDesk;
  bubble->x = at.x;
  bubble->y = at.y;
  bubble->gotoAndPlay(2);
  floor_.gotoStop("tollyhint.tollyhint1", wish);
}

void FloorTolly::SetHand() {
  auto bubble = floor_.clip("tollyhint");
  auto picture = floor_.clip("tollyhint.tollyhint1");
  if (!bubble || !picture || bubble->currentLabel() != "end" || dragObject) return;
  const std::string wish = picture->currentLabel();
  const bool atDesk = currentVezu == floor_.clip("tolly1");
  auto takesTaps = [this](const char* zone) {
    if (auto z = floor_.child(zone)) z->mouseEnabled = true;
  };
  if (wish == "h_dressup") {
    floor_.gotoStop("hand", atDesk ? 2 : 7);
  } else if (wish == "h_pets" || wish == "h_fightpet") {
    takesTaps("droptolly1");
    floor_.gotoStop("hand", 3);
  } else if (wish == "h_seat") {
    takesTaps("droptolly2");
    floor_.gotoStop("hand", 4);
  }
}
