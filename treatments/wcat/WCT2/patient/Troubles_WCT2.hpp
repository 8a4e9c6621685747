#pragma once
// What is wrong with the cat, each a clip on one of its body parts: the needles (one a spring
// needle), the swellings for the ice, the bleeding spots, the cut and its bandage, the broken
// nails and the pain mark.

#include "rt/clip.hpp"

// A needle in a paw: 1 in; 2 pulled; "blank" once out.
class needle_14 : public rt::Clip {
 public:
  needle_14();
};

// The spring needle: 1 in; played from 2 it springs out (2 busy, 15 tells the scene);
// "blank" once out.
class spiringg_16 : public rt::Clip {
 public:
  static constexpr int SPRUNG = 15;
  spiringg_16();
};

// A swelling: 1 swollen (the ice fades it in alpha); "blank" once cooled. It takes the pointer:
// the ice works on the swelling under the finger.
class icespot_22 : public rt::Clip {
 public:
  icespot_22();
};

// A bleeding spot: 1 to 3 less and less; 4 healed, which tells the scene; "blank" once healed.
class burnspotcopy2_12 : public rt::Clip {
 public:
  static constexpr int HEALED = 4;
  burnspotcopy2_12();
};

// The cut: 1 open; "stich" stitched. It takes the pointer: the bandage goes on the cut under
// the finger.
class cutstitch_33 : public rt::Clip {
 public:
  cutstitch_33();
};

// The paw's bandage: 1 as its colour `inb` (the framework's BandageOnPatient) shows; played from 2
// it is cut, and at 21 it tells the scene; "blank" once cut.
class cat_hand_banage_34 : public rt::Clip {
 public:
  static constexpr int CUT = 21;
  cat_hand_banage_34();
};

// A nail: 1 broken; 2 mended.
class catnail_37 : public rt::Clip {
 public:
  catnail_37();
};

// The pain mark over the paw: throbs round frames 1 to 7; "blank" once the paw is better.
class pains_9 : public rt::Clip {
 public:
  pains_9();
};
