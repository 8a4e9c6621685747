#pragma once
// The dusty rabbit's props: the tray icons, the drag twins, the powder puff, the thorn tray,
// the bandage, the dust bin and the spray's flower stars.

#include <string>

#include "rt/clip.hpp"

// A tray icon with its caption: `frames` looks, the second one "in use".
class ToolIcon_RT1 : public rt::Clip {
 public:
  ToolIcon_RT1(std::string caption, int frames);
};

// The powder's icon: its inner picture `inpowder` takes the press.
class PowderIcon_RT1 : public rt::Clip {
 public:
  PowderIcon_RT1();
};

// The spray's icon: frame 1 "choose a spray", then one frame per spray, labelled by its name.
class SprayIcon_RT1 : public rt::Clip {
 public:
  SprayIcon_RT1();
};

// A drag twin: the tool as the finger carries it; `tip` adds the hit area `dghit` there, and a
// spray twin holds `inspray`, which shows the chosen spray.
class Twin_RT1 : public rt::Clip {
 public:
  Twin_RT1(std::string caption, unsigned color, bool tip, bool spray = false);
};

// The powder puff: 1 and "blank" (10) show nothing; played from 2 it puffs, and at 8 it stops,
// tells the scene (afterPowder) and goes to "blank".
class powderdrop_72 : public rt::Clip {
 public:
  static constexpr int PUFFED = 8;
  powderdrop_72();
};

// The thorn tray: 1 out of view; played from 2 it stands in view ("act1"); from "goback" it
// slides away and at 4 tells the scene the next thorn may be pulled. `intray` holds one
// thorn picture per thorn.
class Mc_Tray_65 : public rt::Clip {
 public:
  Mc_Tray_65();
};

// A thorn in the tray: 1 empty; played from 1 it shows the thorn lying there at 2, stops and
// sends the tray away.
class needaldrop_67 : public rt::Clip {
 public:
  needaldrop_67();
};

// A bandage: 1 none (takes no press); "default" the plain one, then one frame per colour of
// the colour panel, each taking presses as a whole.
class Mc_bandageall_26 : public rt::Clip {
 public:
  Mc_bandageall_26();
};

// One part of the dust bin: 1 shut, 2 open while a bandage flies in.
class Dustbin_RT1 : public rt::Clip {
 public:
  explicit Dustbin_RT1(bool front);
};

// A burst of flowers when the spraying is done: rests at 1; played from 2 it blooms with the
// flower picture and comes back to rest.
class SprayStar_RT1 : public rt::Clip {
 public:
  SprayStar_RT1();
};

// The flowers in the chosen spray's scent: ten pieces, coming out over frames 1 to 7, each
// taking the look of the spray chosen.
class Heart001flower_146 : public rt::Clip {
 public:
  Heart001flower_146();
};

// A piece of the flower picture: one frame per spray, labelled by its name.
class FlowerPiece_RT1 : public rt::Clip {
 public:
  FlowerPiece_RT1();
};
