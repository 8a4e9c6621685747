#pragma once
// The treatment's props: the tweezers holding what they picked, the tray that
// slides in to take the thorns and splinters with its slots, and the bin's two halves.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

// What a pair of loaded tweezers holds, `inglass`: one frame a splinter, labelled "gl1".."gl5".
class HeldGlass_TT2 : public rt::Clip {
 public:
  HeldGlass_TT2();
};

// The tweezers holding a thorn or a splinter: the twin on the finger (`twin` true, with its tip)
// and the picture left where the item was picked when play ends. The splinter's pair shows its
// splinter in `inglass`.
class LoadedTweezers_TT2 : public rt::Clip {
 public:
  LoadedTweezers_TT2(bool glass, bool twin);
};

// The tray: 1 out of sight, 2..3 sliding in to "end", "goback" 4..8 sliding out, where 8 lets
// the tweezers pick again. Its `intray` shows the thorn slots at "needle" and the splinter slots
// at "glass".
class Mc_Tray_111 : public rt::Clip {
 public:
  static constexpr int OUT = 8;
  Mc_Tray_111();
};

// A thorn's slot in the tray: 1 empty; played from 2 the thorn falls in and at 4 sends the tray
// back.
class kateedrop_115 : public rt::Clip {
 public:
  kateedrop_115();
};

// A splinter's slot: as a thorn's, its `inglass` showing the splinter named like the slot.
class glassdrop_113 : public rt::Clip {
 public:
  glassdrop_113();
};

// A half of the bin: 1 closed, 2 open.
class Dustbin_TT2 : public rt::Clip {
 public:
  explicit Dustbin_TT2(bool front);
};

// The bandage colour panel: 1 closed, 2..3 opening, 4 "end" with its twelve colours and
// btnBandageClose, 5 "goback", 6 "bandageEnd" (tells the scene).
class Mc_pet_bandage2_90 : public OverlayPanel {
 public:
  Mc_pet_bandage2_90();
};
