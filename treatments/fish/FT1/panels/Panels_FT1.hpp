#pragma once
// The heart's close-up and the toy panel.

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

// The close-up of the fish's heart: 1 closed; opens over 2 to "end" (3), where the heartbeat
// starts and the subject's tool comes onto the finger; "goback" (4, after a finished step) and
// "goback1" (5, the close button) close it to "zoomEnd" (6), which tells the scene. Its
// `inpanel` shows the subject by label ("heartmachine", "shockmachine"), each with the
// `redspot` over the heart; `hitheart` is where the tools must touch.
class Mc_Fishzoom_104 : public rt::Clip {
 public:
  static constexpr int OPEN = 3;
  static constexpr int CLOSED_END = 6;
  Mc_Fishzoom_104();
};

// The fish in the shock close-up: 1 waits; played from 2 it takes one shock and at 8 tells the
// scene.
class Mc_shock_113 : public rt::Clip {
 public:
  static constexpr int END = 8;
  Mc_shock_113();
};

// The toy panel: 1 closed; opens over 2..3 to "end" (4) with the twelve toys (`inpanel`) and
// `btnFoodClose`; "goback" (5) closes it to 6, which comes back to 1 and tells the scene.
class Mc_pet_foodpanel_169 : public OverlayPanel {
 public:
  Mc_pet_foodpanel_169();
};
