// Tolly's figure on the floor: the pose it shows and the clothes it wears.

#include "heroine/Tolly_Dressup.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "hub/tolly/PoseTool.hpp"

void FloorTolly::tollyTo(std::string_view pose) {
  if (currentVezu && currentVezu->hasLabel(pose)) currentVezu->gotoAndStop(pose);
  tolly::hideHeldToolPropInHerPose(floor_, currentVezu);
  addTollyDress();
}

void FloorTolly::addTollyDress() {
  if (currentVezu) dressFigure(*currentVezu);
}

void FloorTolly::dressFigure(rt::Clip& figure) {
  if (auto* tolly = dynamic_cast<Tolly_Dressup*>(&figure)) tolly->addNewDress();
}
