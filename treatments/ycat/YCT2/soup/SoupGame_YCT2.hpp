#pragma once
// The soup: the food panel where the vegetable is chosen, and the cooking panel where the
// vegetable and the salt go into the pot, are blended and poured into a bowl.

#include "rt/clip.hpp"

// The food panel: 1 closed; 2..3 opening; 4 "end" open with the twelve foods; "goback" 5;
// 6 closed end.
class Mc_pet_spary_285 : public rt::Clip {
 public:
  Mc_pet_spary_285();
};

// The cooking panel: 1 closed; 2..3 opening; 4 "end" open (the boiling starts, the scene shows
// its close-up frame); "goback" 5 fills the tray's soup icon; 6 tells the scene (afterSoupPanel).
class Mc_Soupcooking_124 : public rt::Clip {
 public:
  static constexpr int OPEN = 4;
  Mc_Soupcooking_124();
};

// The kitchen inside the cooking panel: carrot, salt, pot, blender, bowl and gas.
class UIpad_rabbitSoupcooking_125 : public rt::Clip {
 public:
  UIpad_rabbitSoupcooking_125();
};

// The pot: 1 water; 2 the ingredients going in (dropcarrot, dropsalt); 3 the blending;
// 4 the soup ready; "blank" empty.
class Mc_wterbowl_215 : public rt::Clip {
 public:
  static constexpr int WATER = 1;
  static constexpr int FILLING = 2;
  static constexpr int BLENDING = 3;
  static constexpr int READY = 4;
  Mc_wterbowl_215();
};

// The blender: 1 ready, 2 used (it no longer takes the pointer).
class hand_blend_138 : public rt::Clip {
 public:
  hand_blend_138();
};

// The vegetable falling into the pot: rests at 1; from 2 it falls; 16 "end", it is in.
class wterbcarrotdrop_218 : public rt::Clip {
 public:
  static constexpr int IN = 16;
  wterbcarrotdrop_218();
};

// The salt shaken in: rests at 1; from 2 it falls; 8 "end", it is in.
class selttt_248 : public rt::Clip {
 public:
  static constexpr int IN = 8;
  selttt_248();
};

// The blending, at the pot's frame 3: at 20 the soup is ready.
class wterbcarromix_251 : public rt::Clip {
 public:
  wterbcarromix_251();
};

// The pouring, at the bowl's "pour": at 15 the pot is empty, at 18 the panel closes.
class soupbowldropsoup_140 : public rt::Clip {
 public:
  soupbowldropsoup_140();
};
