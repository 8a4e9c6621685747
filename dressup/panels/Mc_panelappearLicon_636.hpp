#pragma once
// The category bar with its five category icons. It rests out of sight at frame 1, comes in
// when played from frame 2, rests at frame 3 ("end"), leaves from "goback" and, gone at
// frame 5, tells the screen (afterIconPanel).

#include "rt/clip.hpp"

class Mc_panelappearLicon_636 : public rt::Clip {
 public:
  static constexpr int IN = 2;
  static constexpr int END = 3;
  static constexpr int GOBACK = 4;
  static constexpr int GONE = 5;
  Mc_panelappearLicon_636();
};
