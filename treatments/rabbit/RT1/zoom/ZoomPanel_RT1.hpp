#pragma once
// The close-up of the rabbit's paw (six long nails to cut with the clipper lying in it) or of
// its hip (a line to trace for the injection). Its content is made anew at every opening, so
// nails cut in an opening closed early are long again.

#include "rt/clip.hpp"

// 1 shut; 2 goes to its tool's picture; 3 "injection" and 4 "nailcutter" open (the scene shows
// its close-up frame); "goback" 5 closing; 6 "zoomEnd" shut, which tells the scene.
class Mc_RabbitZoom_121 : public rt::Clip {
 public:
  static constexpr int INJECTION = 3;
  static constexpr int NAILCUTTER = 4;
  static constexpr int CLOSED_END = 6;
  Mc_RabbitZoom_121();
};

// The enlarged picture: "nailcutter" (the paw, six nails and the clipper at work) or
// "injection" (the hip).
class ZoomPicture_RT1 : public rt::Clip {
 public:
  ZoomPicture_RT1();
};

// A long nail: 1 long, 2 cut.
class Nail_RT1 : public rt::Clip {
 public:
  Nail_RT1();
};

// The clipper at work on a nail: 1 rests unseen; played from 2 it cuts and rests at 11
// ("end"), where it tells the scene (afterNailCut) and may be picked up again.
class Mc_nailclippercut_127 : public rt::Clip {
 public:
  static constexpr int END = 11;
  Mc_nailclippercut_127();
};

// The clipper lying in the close-up, taken by a press as a whole; its tip `dghit`.
class Mc_nailclippercopy2_197 : public rt::Clip {
 public:
  Mc_nailclippercopy2_197();
};

// The syringe at the injection site: 1 rests; played from 2 it gives the shot and at 10 tells
// the scene (afterInjection).
class injectiontochne_130 : public rt::Clip {
 public:
  static constexpr int DONE = 10;
  injectiontochne_130();
};
