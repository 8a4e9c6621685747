#pragma once
// The close-up of the ear: three germs to tap and seven dusty spots to clean with the
// close-up's own ear bud.

#include "rt/clip.hpp"

// 1 closed; 2..3 opening; 4 "end" open (the scene shows its close-up frame); "goback" 5..7
// closing; 8 "zoomEnd", the closed end, which tells the scene (afterZoomPanel).
class Mc_YcatearZoom_105 : public rt::Clip {
 public:
  static constexpr int OPEN = 4;
  static constexpr int CLOSED_END = 8;
  Mc_YcatearZoom_105();
};

// A germ: 1 alive; played from 2 it dies, and at 25 the germ group rests at "normal".
class Germsghghgcopy_118 : public rt::Clip {
 public:
  static constexpr int DEAD = 25;
  Germsghghgcopy_118();
};

// The germ group's wriggle: rests at 1; played, it stops at 6.
class gklghhcopy_119 : public rt::Clip {
 public:
  gklghhcopy_119();
};

// A dusty spot: three steps of dirt (1..3); at 4 it tells the scene (afterDust) and is clean
// ("blank").
class Mc_Eardust11ggkg_113 : public rt::Clip {
 public:
  Mc_Eardust11ggkg_113();
};
