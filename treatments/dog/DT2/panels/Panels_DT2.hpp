#pragma once
// The two panels over the scene: the drop panel, in which three tubes are poured into the mixing
// glass in its order, and the music-toy panel with its twelve toys.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"
#include "treatments/framework/families/MixingGlass.hpp"

// The drop panel: 1 closed; 2 to 4 open, "end" (4) where it tells the scene; "goback" 5; 6
// ("dropPanelEnd") closed, which tells the scene.
class Mc_Medicinecopy_170 : public OverlayPanel {
 public:
  static constexpr int OPEN = 4;
  Mc_Medicinecopy_170();
};

// The mixing glass: its labels say which tube it waits for ("dropgreentube", "droppinktube",
// "dropbluetube") and which pours ("greentube" 2 to 9, "pinktube" 10 to 17, "bluetube" 18 to 28).
class waterjarcopy_177 : public MixingGlassClip {
 public:
  static constexpr int MIXED = 28;
  waterjarcopy_177() : MixingGlassClip(MIXED, "mixing the ear drops…") {}
};

// The music-toy panel: 1 closed; 2 to 4 open ("end" at 4); "goback" 5 to 6, where it tells the
// scene it has closed. Its `inpanel` holds the twelve toys; its close button is btnFoodClose.
class Mc_pet_foodpanel_186 : public OverlayPanel {
 public:
  static constexpr int OPEN = 4;
  Mc_pet_foodpanel_186();
};
