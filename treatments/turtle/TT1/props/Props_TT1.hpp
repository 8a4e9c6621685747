#pragma once
// The treatment's props: the cotton's icon, the syringe and its swipe arrow, the
// x-ray view and its red light, the bandages with their colour panel and the dustbin.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

namespace props_tt1 {
// The twelve bandage colours: the panel's button names and the bandage's labels.
// A captioned shape that takes presses as a whole.
rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption,
                 double size = 11);
}  // namespace props_tt1

// The cotton's icon: 1 at rest, 2 while its twin is held.
class CottonIcon_TT1 : public rt::Clip {
 public:
  CottonIcon_TT1();
};

// The syringe on the flipper: "blank" hidden; 1 in place; played from 2 it injects and at 10
// tells the scene (afterInjection).
class injectiontochnecopy2_78 : public rt::Clip {
 public:
  static constexpr int END = 10;
  injectiontochnecopy2_78();
};

// The injection's swipe arrow, the framework's under this treatment's symbol name.
using SwipeArrow_TT1 = SwipeArrow;

// The x-ray view of the turtle: its `shell` whole at 1, the crack at 2.
class XrayView_TT1 : public rt::Clip {
 public:
  XrayView_TT1();
};

// A two-look clip standing still at each: the red light (1 off, 2 lit), a dustbin half (1 shut,
// 2 open).
class TwoLooks_TT1 : public rt::Clip {
 public:
  TwoLooks_TT1(rt::Look first, rt::Look second);
};

// A bandage: "blank" (1, none), "default" (2, plain) and a frame per colour; every frame but
// the first takes presses as a whole.
class Mc_bandageall_31 : public BandageOnPatient {
 public:
  Mc_bandageall_31() : BandageOnPatient(50, 26, 8) {}
};

// The bandage colour panel: 1 closed, 2..3 opening, 4 "end" open with its twelve colours and
// btnBandageClose, 5 "goback", 6 "bandageEnd" (tells the scene).
class Mc_pet_bandage_149 : public OverlayPanel {
 public:
  static constexpr int OPEN = 4;
  static constexpr int CLOSED_END = 6;
  Mc_pet_bandage_149();
};
