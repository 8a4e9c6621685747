#pragma once
// The lift: Tolly (`lifttolly`) rides up with the patient to treat (frames 2 to 15) and down
// with it cured or not (from "liftreturn" to 28). Frame 1 rests.
//
//   2 door sound   6 lift sound   15 stop: lift sound off, afterLiftReach
//   16 "liftreturn"   17 lift sound   25 lift sound off, door sound   28 stop: door sound off,
//   afterLiftReturn

#include "heroine/Tolly_Dressup.hpp"
#include "rt/clip.hpp"

class lift_00_anime_979 : public rt::Clip {
 public:
  static constexpr int TOP = 15;
  static constexpr int LIFT_RETURN = 16;
  static constexpr int BOTTOM = 28;
  lift_00_anime_979();
};

// The lift's figure `lifttolly`: a figure of Tolly whose one pose `intolly` is the lift pose,
// holding the patient `pet`. It is dressed once, when made, in what she wears on the floor.
class lift : public Tolly_Dressup {
 public:
  lift();
};
