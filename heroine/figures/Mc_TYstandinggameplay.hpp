#pragma once
// The floor's figure (`tolly1` at the desk, `tolly2` by the pets): Tolly's floor poses, one
// pose clip per labelled frame. Arriving at a pose stops every floor voice line but the
// pose's own; the floor re-dresses after every move. "blank" shows nothing.

#include "heroine/Tolly_Dressup.hpp"

class Mc_TYstandinggameplay : public Tolly_Dressup {
 public:
  static constexpr int BLANK = 45;
  Mc_TYstandinggameplay();

  // The voice lines the floor's poses stop: the base list of 22 and all 28.
  static heroine::TollySounds baseStops();
  static heroine::TollySounds floorLines();
};
