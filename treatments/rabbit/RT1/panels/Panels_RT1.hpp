#pragma once
// The two item panels: the bandage colours and the sprays. Each rests shut at 1, opens from 2
// to "end" (4), closes from "goback" (5) to 6.

#include "rt/clip.hpp"

// The bandage colours ("bcolor_..."): its frame 6 ("bandagepanelEnd") tells the scene.
class Mc_pet_bandage_165 : public rt::Clip {
 public:
  Mc_pet_bandage_165();
};

// The sprays ("S_...").
class Mc_pet_spary_175 : public rt::Clip {
 public:
  Mc_pet_spary_175();
};
