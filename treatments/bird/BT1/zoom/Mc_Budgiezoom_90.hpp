#pragma once
// The close-up of the budgie's tummy, opened by the microscope (the six germs glow) and by the
// laser (which kills them one by one). Its inside is made afresh at every opening, so a laser
// zoom closed early shows all six germs alive again.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"

// 1 closed; 2 opening; 3 "end" open (the scene shows its close-up frame); "goback1" (the close
// button) from 4 and "goback" (the laser's last germ) from 5 close over 6 (the buzz stops) to
// 8 "zoomEnd", the closed end, which tells the scene.
class Mc_Budgiezoom_90 : public rt::Clip {
 public:
  static constexpr int OPENING = 2;
  static constexpr int OPEN = 3;
  static constexpr int BUZZ_STOPS = 6;
  static constexpr int CLOSED_END = 8;
  Mc_Budgiezoom_90();
};

// The tummy seen close: the germs germ1..germ6 and the marks spot1..spot6 they leave.
class BudgieZoomInside_BT1 : public rt::Clip {
 public:
  BudgieZoomInside_BT1();
};

// A germ: 1 alive; played from 2 it dies, and at 6 leaves its mark (spot<N> to frame 2);
// "blank" gone.
class Germ_BT1 : public rt::Clip {
 public:
  static constexpr int DEAD = 6;
  Germ_BT1(std::string caption, std::uint32_t fill, double w, double h);
};

// The five kinds of germ, one class a germ kind.
class jkvhjkhk_105 : public Germ_BT1 {
 public:
  jkvhjkhk_105();
};
class fgxdfgdg_97 : public Germ_BT1 {
 public:
  fgxdfgdg_97();
};
class dzfdfggfg_100 : public Germ_BT1 {
 public:
  dzfdfggfg_100();
};
class gcfhfh_92 : public Germ_BT1 {
 public:
  gcfhfh_92();
};
class hjvgjgj_102 : public Germ_BT1 {
 public:
  hjvgjgj_102();
};

// A germ's mark: 1 nothing, 2 the mark a dead germ leaves, "blank" healed away.
class GermMark_BT1 : public rt::Clip {
 public:
  GermMark_BT1();
};
