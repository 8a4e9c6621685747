#pragma once
// The close-up of the fish that the x-ray machine, the ointment, the cotton and the bandage open,
// and the bone puzzle the x-ray's find opens after it.
//
// The close-up (a panel): 1 closed; opens over 2 (the marks shown as the tank fish has them);
// "end" (3) open, where the tool is hung on the finger and the scene shows its close-up frame;
// "goback" (4, a step done) and "goback1" (5, its close button) closing, the marks put back
// again at 5; "zoomEnd" (7) closed, which tells the scene.
// Its inside is made afresh at every opening: the x-ray picture without the break, the marks as
// the finished steps left them, the watch at rest.

#include <string>

#include "treatments/framework/art/OverlayPanel.hpp"

class Mc_Fishzoom2_129 : public OverlayPanel {
 public:
  static constexpr int OPEN = 3;
  static constexpr int MARKS_AGAIN = 5;
  static constexpr int CLOSE_BUTTON_CLOSING = 5;
  static constexpr int CLOSED = 7;
  Mc_Fishzoom2_129();
};

// The close-up's inside: the big fish `zoomfish` (its marks and the bandage `inbandage`), the
// x-ray picture `blackfish`, the hit areas `hitxraybone`, `hitspot1`..`3`, `hitscratch1`,
// `hitcut1`, and the line that tells the player what to do (`title`). Its first frame lets only
// the present tool's hit areas take the pointer.
class FishPopup2_130 : public rt::Clip {
 public:
  FishPopup2_130();
};

// The x-ray picture of the fish: 1 its bones, 2 the broken bone shown.
class XrayFish_FT2 : public rt::Clip {
 public:
  XrayFish_FT2();
};

// The watch of the bandage: 1 at rest; from 2 it runs 36 frames to "end" (38), where the bandage
// starts to glow (the scene's afterWatch).
class watch2_147 : public rt::Clip {
 public:
  static constexpr int END = 38;
  watch2_147();
};

// The bone puzzle: four bones into their four places. 1 closed; "end" (3) open; "goback" (4,
// solved) and "goback1" (5, its close button) closing; "bonePanelEnd" (7) closed, which tells
// the scene.
class Mc_Budgiezoombone2_148 : public OverlayPanel {
 public:
  static constexpr int OPEN = 3;
  static constexpr int CLOSE_BUTTON_CLOSING = 5;
  static constexpr int CLOSED = 7;
  Mc_Budgiezoombone2_148();
};

// A bone's place in the puzzle: 1 empty, 2 the bone in place.
class BoneSlot_FT2 : public rt::Clip {
 public:
  explicit BoneSlot_FT2(int n);
};

// A loose bone piece: pressed as a whole; 1 lying ready.
class BonePiece_FT2 : public rt::Clip {
 public:
  explicit BonePiece_FT2(int n);
};
