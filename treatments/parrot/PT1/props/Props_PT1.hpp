#pragma once
// The treatment's props: the tool icons with looks of their own, the heart
// monitor's screen and its beat line, the shock machine and its charge bar, the scissors tray,
// the bandage colour panel, the syringe and its swipe arrow, the eye dropper and its swipe hints.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

namespace props_pt1 {
// The twelve bandage colours: the panel's button names and the bandage's labels.
// A captioned tray icon of one look.
rt::Factory icon(const std::string& caption);
}  // namespace props_pt1

// The eye-drop icon: 1 not mixed yet (a tap opens the mixing), 2 mixed and ready, 3 in the
// hand, 4 done; at 3 and 4 it takes no press.
class healingdropcopy_74 : public rt::Clip {
 public:
  healingdropcopy_74();
};

// The rate screen: 1 the rate (`rateTemp`) with the beat line `beats`, 2 silences the alarm,
// "blank" an empty screen.
class hartratemonitor_124 : public rt::Clip {
 public:
  hartratemonitor_124();
};

// The beat line: its 5 silences the alarm, its 19 sounds it again until the shocks are done.
class heartbeat_line_125 : public rt::Clip {
 public:
  static constexpr int LENGTH = 24;
  heartbeat_line_125();
};

// The shock machine's charge bar: ten frames a shock, 31 in all.
class ShockBar_PT1 : public rt::Clip {
 public:
  static constexpr int FRAMES_PER_SHOCK = 10;
  ShockBar_PT1();
};

// The scissors tray: 1 away; played from 2 it shows with the scissors glowing and stands
// there; "goback" takes it away to 4.
class Mc_Tray_144 : public rt::Clip {
 public:
  Mc_Tray_144();
};

// The bandage colour panel: 1 closed, 2..3 opening, 4 "end" with its twelve colours and
// btnBandageClose, 5 "goback", 6 "bandageEnd" (tells the scene).
class Mc_pet_bandage4_147 : public OverlayPanel {
 public:
  static constexpr int OPEN = 4;
  static constexpr int CLOSED_END = 6;
  Mc_pet_bandage4_147();
};

// The syringe in the wing: 1 needle in; played from 2 it draws blood and at 8 tells the scene;
// "blank" hidden.
class injectiontochneblood_133 : public rt::Clip {
 public:
  static constexpr int END = 8;
  injectiontochneblood_133();
};

// The injection's swipe arrow, the framework's under this treatment's symbol name.
using SwipeArrow_PT1 = SwipeArrow;

// The dropper held over an eye: 1 waits for the finger to pass over it; 2..8 the drip, which at
// 8 tells the scene.
class eyedropper_PT1 : public rt::Clip {
 public:
  static constexpr int END = 8;
  eyedropper_PT1();
};

// A swipe hint over an eye: "blank" nothing; played from 2 it shows.
class SwipeHand : public rt::Clip {
 public:
  SwipeHand();
};
