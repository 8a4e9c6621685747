// A tap on the horse, the saline bottle, the plane or the calendar always plays the prop, but
// answers Tolly's wish only when she asked for that very prop.

#include "hub/floor/Step_GamePlay.hpp"

void Step_GamePlay::answerWish(const std::string& prop) {
  auto picture = clip("tollyhint.tollyhint1");
  if (isHint && picture && picture->currentLabel() == "h_" + prop) resetTollyHint();
}
