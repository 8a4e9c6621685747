#pragma once
// The patient: six poses, each a frame where it stands still and puts the finished work back
// (setVisibility). Every pose holds its own `inturtle`, built afresh, with the parts shell,
// head, hand1, hand2, leg1 and leg2 and the targets on them: the dust spots d1..d11, the thorns
// n1..n4 over the sores bsp1..bsp4, the splinters gl1..gl5 over the scrapes glbsp1 and glbsp2,
// and the cuts cut1..cut3 with their bandages bandage1..bandage3.

#include <string>

#include "rt/clip.hpp"

class Mc_turtlebed_6 : public rt::Clip {
 public:
  Mc_turtlebed_6();
};

// One pose's turtle, `frames` long, with its caption in words a player uses.
class TurtlePose_TT2 : public rt::Clip {
 public:
  TurtlePose_TT2(const std::string& caption, int frames, bool happyFace = false);
};

// Legs up in pain: at 10 the turtle goes to "sad".
class tortoiseup_47 : public TurtlePose_TT2 {
 public:
  tortoiseup_47();
};

// The laugh, looping: at 5 of every pass the scene counts it (afterLaugh).
class tortoisehappy_49 : public TurtlePose_TT2 {
 public:
  tortoisehappy_49();
};

// Eating the capsule: at 2 the scene is kept busy, at 12 it stops and tells the scene
// (afterEatCapsule).
class tortoiseCapsule_50 : public TurtlePose_TT2 {
 public:
  static constexpr int END = 12;
  tortoiseCapsule_50();
};

// A target on the turtle: 1 untreated, 2 "blank" (treated: gone). It takes no presses, so the
// tools look at what lies under the pointer.
class TurtleSpot_TT2 : public rt::Clip {
 public:
  explicit TurtleSpot_TT2(rt::Look look);
};

// A cut: 1 open, 2 "stich" (stitched), 3 "blank" (under its bandage).
class TurtleCut_TT2 : public rt::Clip {
 public:
  TurtleCut_TT2();
};
