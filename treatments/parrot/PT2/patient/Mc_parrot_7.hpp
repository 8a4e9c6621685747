#pragma once
// The patient: one frame a pose ("shaking", "sad", "sing", "sing1", "happy", "legup",
// "eatcherry"), each standing still and putting the treatment back on it (setVisibility). Every
// pose holds its own `inparrot`, built afresh, with `wing` (wound1, bandage1), `body` (wound2,
// bandage2, the germs g1..g4, the scratch scr2), `mouth` (scr1) and `leg` (scr3).

#include <string>

#include "rt/clip.hpp"

class Mc_parrot_7 : public rt::Clip {
 public:
  Mc_parrot_7();
};

// One pose's parrot: its parts and targets; `frames` of it, captioned.
class ParrotPose_PT2 : public rt::Clip {
 public:
  ParrotPose_PT2(const std::string& caption, int frames);
};

// The wing: 1 hurt, 2 the clip on it, 3 mended (the clip taken off); its wound and bandage stay.
class ParrotWing_PT2 : public rt::Clip {
 public:
  ParrotWing_PT2();
};

// A wound cooled by the ice, one frame a step, `steps` steps; the frame before "end" tells the
// scene (afterIce); "end" cooled; "blank" under its bandage.
class Wound_PT2 : public rt::Clip {
 public:
  explicit Wound_PT2(int steps);
};
class injury_71 : public Wound_PT2 {  // the wing's wound: two steps
 public:
  injury_71() : Wound_PT2(2) {}
};
class injurycopy_21 : public Wound_PT2 {  // the body's wound: three steps
 public:
  injurycopy_21() : Wound_PT2(3) {}
};

// A germ: 1 there; played from 2 it dies away, tells the scene at `dies` and rests at "blank".
class Germ_PT2 : public rt::Clip {
 public:
  explicit Germ_PT2(int dies);
};
class gklghhcopy2_40 : public Germ_PT2 {
 public:
  gklghhcopy2_40() : Germ_PT2(5) {}
};
class gklghhcopy5_30 : public Germ_PT2 {
 public:
  gklghhcopy5_30() : Germ_PT2(4) {}
};

// A scratch: 1 sore (the ointment fades it in alpha), "blank" gone.
class Scratch_PT2 : public rt::Clip {
 public:
  Scratch_PT2();
};

// The shake: at 12 it stops and sends the parrot to "sad".
class parrot_shake_76 : public ParrotPose_PT2 {
 public:
  static constexpr int END = 12;
  parrot_shake_76();
};

// The laugh: loops; at 7 of every pass the scene counts it (afterLaugh).
class parrot_happy_85 : public ParrotPose_PT2 {
 public:
  parrot_happy_85();
};

// The song: the parrot sings, looping.
class ParrotSong_PT2 : public ParrotPose_PT2 {
 public:
  ParrotSong_PT2();
};

// Eating: its `infruit` shows the chosen food (one label a food item); at 30 it stops and tells
// the scene (afterCherryEat).
class parrot_cherry_86 : public ParrotPose_PT2 {
 public:
  static constexpr int END = 30;
  parrot_cherry_86();
};
