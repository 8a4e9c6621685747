#pragma once
// The props of the cold: what lies on the patient or beside it while a tool works, the swipe
// arrows, the soup bowl at the mouth, the tray icons with looks of their own, the drag twins,
// and the clip that shows a chosen food.

#include <string>

#include "rt/clip.hpp"

// Shows one food per frame, labelled by the food's name; with `emptied`, also the emptied
// bowl of each ("blank" + name). Stands still at each frame.
class FoodLook_YCT2 : public rt::Clip {
 public:
  explicit FoodLook_YCT2(double w = 50, double h = 22, bool emptied = false);
};

// The blanket laid on the patient: "blank" (frame 1, nothing), frame 2 spread (with
// `inblanket.wrinkles`), "openblanket" the unfolding.
class Blanket1_YCT2 : public rt::Clip {
 public:
  Blanket1_YCT2();
};
// The unfolding, 14 frames: at its end the scene spreads the blanket.
class blankettopen_62 : public rt::Clip {
 public:
  blankettopen_62();
};

// The placed thermometer: 1 in place; plays 2..7 and waits there while its reading plays;
// "goback" 8..17, where it tells the scene (afterTemperatureCheck); "blank" nothing shown.
class Mc_thermometer_44 : public rt::Clip {
 public:
  Mc_thermometer_44();
};
// The reading: at 24 it stops at "normal" when the cold is cured, else plays to 31, "cold".
class thermometercopy_46 : public rt::Clip {
 public:
  thermometercopy_46();
};
// The "cold" reading's shiver, 14 frames; at its end the thermometer goes back.
class cat_cold_50 : public rt::Clip {
 public:
  cat_cold_50();
};

// The placed nasal spray: 1 ready (a move over it pumps), 2 the pump, "blank" nothing.
class Spray_YCT2 : public rt::Clip {
 public:
  Spray_YCT2();
};
class sprypump_257 : public rt::Clip {
 public:
  sprypump_257();
};

// A swipe-hint arrow: plays round while it hints, "blank" when it does not.
class SwipeHand : public rt::Clip {
 public:
  explicit SwipeHand(double angle = 0);
};

// The placed ear dropper: 1 ready (a move over it squeezes), 2 a drop falls, "blank" nothing.
class healingdrop_93 : public rt::Clip {
 public:
  healingdrop_93();
};
class droo_262 : public rt::Clip {
 public:
  droo_262();
};

// The soup bowl at the patient's mouth: 1 rest; from 2 the drinking; 42 tells the scene.
class soupbowlani_153 : public rt::Clip {
 public:
  soupbowlani_153();
};

// The pills icon: two pills (1), one (2), none (3).
class pills_95 : public rt::Clip {
 public:
  pills_95();
};
// The tray's tissue icon: 1 the tissue box, 2 the box with one tissue out (the tissue in hand).
class TissueIcon_YCT2 : public rt::Clip {
 public:
  TissueIcon_YCT2();
};
// The tray's soup icon: 1 the empty bowl, 2 the filled bowl with its `gravy`.
class SoupIcon_YCT2 : public rt::Clip {
 public:
  SoupIcon_YCT2();
};

// A drag twin: a captioned shape; with `foodChild`, a child of that name showing the food.
class Twin_YCT2 : public rt::Clip {
 public:
  Twin_YCT2(std::string caption, unsigned color, std::string foodChild = {});
};
