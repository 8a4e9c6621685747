#pragma once
// The treatment's panels: the saline zoom (the drip's line over four arrows, then the bag runs),
// the wing panel (three feathers into their places, then the clip), the bandage colour panel and
// the food panel.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

// The saline zoom: 1 closed; played from 2 it stands open at 2 ("end"), where the scene hangs
// the drip's line on the finger; "goback" closes it at 4 ("zoomEnd", also the back key's).
class Mc_TurtleZoomcopy2_216 : public OverlayPanel {
 public:
  Mc_TurtleZoomcopy2_216();
};

// The zoom's inside: the arrows arr1..arr4 (1 unlit, 2 passed); 1 still, 2..4 the line fills
// and the bag starts; from "salineback" to 9 the drip is done and the zoom closes.
class TurtlePopup3_217 : public rt::Clip {
 public:
  static constexpr int FLOWS = 4;
  static constexpr int END = 9;
  TurtlePopup3_217();
};

// The saline bag: 1 full; played from 2 it runs, and at 13 the zoom's inside plays on.
class bag_1_224 : public rt::Clip {
 public:
  static constexpr int END = 13;
  bag_1_224();
};

// The wing panel: 1 closed; 2 opening (the slots hidden); 3 open ("end"); "goback" (4, 5)
// closes it, putting the wing close-up at its clip frame when the clip is on; "goback1" (5) is
// its close button's closing; 6 ("wingEnd", also the back key's) tells the scene. Its `clip1` is
// the clip, its `inpanel` the feathers and the wing.
class Mc_parrotwing_225 : public OverlayPanel {
 public:
  Mc_parrotwing_225();
};

// The wing panel's inside: the feather icons redwing, greenwing, bluewing and the wing close-up
// `inwings` (1 without the clip, 2 with it) with the slots inredwing, ingreenwing, inbluewing,
// the wound wound1 and the bandage inbandage.
class TurtlePopup4_226 : public rt::Clip {
 public:
  TurtlePopup4_226();
};

// A feather: the icon picked in the wing panel, or the place it goes in the wing (a slot, with
// its drop area `hit`, hidden until the feather is held over it or put in).
class Feather_PT2 : public rt::Clip {
 public:
  Feather_PT2(std::string caption, std::uint32_t fill, bool slot);
};

// The bandage colour panel: the framework's twelve colours; 4 open, 6 ("bandageEnd") tells the
// scene.
class Mc_pet_bandage3_201 : public OverlayPanel {
 public:
  Mc_pet_bandage3_201();
};

// The food panel: the twelve foods by item name; 4 open, 6 closed.
class Mc_pet_foodpanel_214 : public OverlayPanel {
 public:
  Mc_pet_foodpanel_214();
};
