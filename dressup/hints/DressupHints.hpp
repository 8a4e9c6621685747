#pragma once
// The small clips of the dress-up that only show something: the first visit's hints and
// their pointing hand, the star burst of a drop that counted, and the cursor hand. None of
// them takes presses.

#include "rt/clip.hpp"

// The tutorial's hints: frame 1 "pick a category", frame 2 "drag an item onto Tolly",
// "blank" nothing.
class Mc_tutorial_Dressup : public rt::Clip {
 public:
  Mc_tutorial_Dressup();
};

// The tutorial's hand: frame 1 at rest (not shown), frame 5 pointing at Tolly.
class Mc_hand_Dressup : public rt::Clip {
 public:
  static constexpr int POINTING = 5;
  Mc_hand_Dressup();
};

// The star burst: rests empty at frame 1; played from frame 2 it bursts and comes back to rest.
class Mc_star_Dressup : public rt::Clip {
 public:
  Mc_star_Dressup();
};

// The cursor hand that follows the pointer.
class Mc_bighand_Dressup : public rt::Clip {
 public:
  Mc_bighand_Dressup();
};
