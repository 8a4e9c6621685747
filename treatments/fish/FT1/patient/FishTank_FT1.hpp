#pragma once
// The tank the goldfish swims in: `hit` (where every tank tool is let go), the fish, the two
// green-water layers, the filter, the poison remover with its pump and bottle, and the poison
// fumes over the water.

#include "rt/clip.hpp"

class FishTank_FT1 : public rt::Clip {
 public:
  FishTank_FT1();
};

// A green-water layer: 1 green (stands); played from 2 it clears, and at 20 stands clear and,
// when it is the layer that reports, tells the scene the water is clean.
class water_layer_51 : public rt::Clip {
 public:
  static constexpr int END = 20;
  explicit water_layer_51(bool reports = true);
};

// The filter in the tank: 1 none; "filterdrop" lowers it (its clip starts the suction at 7);
// "filter" shows it at work.
class TankFilter_FT1 : public rt::Clip {
 public:
  TankFilter_FT1();
};

// The filter being lowered: at 7 the suction starts and the filter is at work.
class filterrdrop_48 : public rt::Clip {
 public:
  static constexpr int END = 7;
  filterrdrop_48();
};

// The resting filter's picture: 1 stands; its 4 silences the suction.
class filter_44 : public rt::Clip {
 public:
  filter_44();
};

// The poison remover: 1 none; 2 standing in the tank with its pump and its bottle.
class TankPoisonRemover_FT1 : public rt::Clip {
 public:
  TankPoisonRemover_FT1();
};

// The pump: 1 up (a press lands on the pump itself); played from 2 it goes down and at 5 is
// up again.
class PoisonRemovertoolpump_57 : public rt::Clip {
 public:
  static constexpr int UP_AGAIN = 5;
  PoisonRemovertoolpump_57();
};

// The bottle: fills one frame a pump step, 1 empty to 25 full, where it tells the scene. Its
// `drop` falls while the pump is down.
class bottlefillposien_59 : public rt::Clip {
 public:
  static constexpr int FULL = 25;
  bottlefillposien_59();
};

// The poison fumes over the water.
class TankSmoke_FT1 : public rt::Clip {
 public:
  TankSmoke_FT1();
};
