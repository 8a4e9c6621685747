#pragma once
// The treatment's props: the drag twins of the x-ray machine and the ointment (the others are
// the framework's ToolTwins, Step_FT2's table), the bandage on the close-up fish and its flying
// copy, the bandage colour panel, the toy panel, and the dustbin and the lamp (one look a
// frame, ArtKit's lookPerFrame).

#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

// The x-ray machine on the finger: its round window `blackpatch` shows the x-ray picture.
class XrayTwin_FT2 : public rt::Clip {
 public:
  XrayTwin_FT2();
};

// The ointment tube on the finger: 1 at rest, 2 rubbing; its tip `dghit` does the rubbing.
class OintmentTwin_FT2 : public rt::Clip {
 public:
  OintmentTwin_FT2();
};

// A bandage that takes no press: "blank" (1, none), "default", then one frame a colour.
class FishBandage_FT2 : public rt::Clip {
 public:
  FishBandage_FT2(double width, double height, double captionSize);
};

// The bandage colour panel: 1 closed, "end" (4) open, "goback", "bandageEnd" (6) closed.
class Mc_pet_bandagewtr_159 : public OverlayPanel {
 public:
  Mc_pet_bandagewtr_159();
};

// The toy panel: its twelve toys and btnToyClose; 1 closed, "end" (4), "goback", 6 closed.
class Mc_pet_wtrtoy_114 : public OverlayPanel {
 public:
  Mc_pet_wtrtoy_114();
};
