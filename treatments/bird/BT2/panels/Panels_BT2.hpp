#pragma once
// The panels over the scene: the brain close-up where the laser joins three broken lines, the
// bone panel where four pieces go into their places, the food panel and the bandage's colour
// panel. Each is an OverlayPanel: closed at 1, standing open at "end", closing by "goback".

#include "treatments/framework/art/OverlayPanel.hpp"

// The brain close-up: "end" at 2 (the laser is hung on the finger), "zoomEnd" at 6. Its
// `inpanel` holds the lines `lineyellow`, `linegreen`, `lineblue` (1 broken, 2 joined); the
// panel's own children are the lines' hit areas `hityellow`... and their sparkles
// `sparkleyellow`...
class Mc_BudgiezoomBrain_105 : public OverlayPanel {
 public:
  Mc_BudgiezoomBrain_105();
};

// The bone panel: "end" at 2, where the four places `inpanel.inbone1..4` hide until their piece
// is in, each under its mark `inpanel.place1..4` while empty; the loose pieces
// `inpanel.bone1..4`; btn_BonePanelClose; "goback" (solved) at 3 and "goback1" (its close
// button) at 4 close it; "boneEnd" at 6.
class Mc_Budgiezoombone_111 : public OverlayPanel {
 public:
  Mc_Budgiezoombone_111();
};

// The food panel: twelve foods "FD_..." and btnFoodClose; "end" at 4, closed again at 6.
class Mc_foodpanel_142 : public OverlayPanel {
 public:
  Mc_foodpanel_142();
};

// The bandage's colour panel: the twelve colours and btn_BandagePanel; "end" at 4,
// "bandageEnd" at 6.
class Mc_pet_bandage4_121 : public OverlayPanel {
 public:
  Mc_pet_bandage4_121();
};
