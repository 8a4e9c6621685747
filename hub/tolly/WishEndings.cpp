// A tap on the horse, the saline bottle, the plane or the calendar always plays the prop, but
// answers Tolly's wish only when she asked for that very prop.

#include "hub/tolly/FloorTolly.hpp"

void FloorTolly::answerWish(const std::string& prop) {
  auto picture = floor_.clip("tollyhint.tollyhint1");
  if (state_.isHint && picture && picture->currentLabel() == "h_" + prop) resetTollyHint();
}
