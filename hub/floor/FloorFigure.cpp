/*
 * Gives a Tolly_Dressup figure its new dress; other clips stay unchanged.
 */
#include "heroine/Tolly_Dressup.hpp"
#include "hub/floor/Step_GamePlay.hpp"

void Step_GamePlay::dressFigure(rt::Clip& figure) {
  if (auto* tolly = dynamic_cast<Tolly_Dressup*>(&figure)) tolly->addNewDress();
}
