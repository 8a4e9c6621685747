#pragma once
// The burns treatment's props: the drag twins, the heal cream's icon, the syringe at a blister
// and its swipe arrow, the smoke over the cat and the fan's hint arrow, the foam, the scissors'
// tray, the bandage colour panel, the ultrasound's lights and screen, the heart-rate monitor
// and the heart close-up.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

// A drag twin: a captioned tool with its tip `dghit`; frame 2 while it works on a target.
class Twin_WCT1 : public rt::Clip {
 public:
  Twin_WCT1(const std::string& caption, std::uint32_t fill);
};

// A tool's icon in its tray, captioned in words that fit it.
class TrayIcon_WCT1 : public rt::Clip {
 public:
  explicit TrayIcon_WCT1(const std::string& caption);
};

// The heal cream's icon in its tray: 1 still; "shake" wiggles once the heart is found.
class HealCreamIcon_WCT1 : public rt::Clip {
 public:
  HealCreamIcon_WCT1();
};

// The syringe on a blister: "blank" away; 1 standing on it; played from 2 it injects, and at
// 8 it tells the scene (afterInjection).
class injectiontochnepus_105 : public rt::Clip {
 public:
  injectiontochnepus_105();
};

// The swipe over a blister: the framework's arrow from `h1` to `h2`.
using SwipeArrow_WCT1 = SwipeArrow;

// The smoke over the cat: rising while at 1; 2 cleared.
class SmokeCloud_WCT1 : public rt::Clip {
 public:
  SmokeCloud_WCT1();
};

// The hint arrow round the cat (the fan's sweep, the ultrasound's search): 1 nothing; played
// from 2 it turns round.
class FanArrow_WCT1 : public rt::Clip {
 public:
  FanArrow_WCT1();
};

// The foam on the big burn: 1 none; played from 2 it bubbles, and at 17 it tells the scene.
class foam_99 : public rt::Clip {
 public:
  foam_99();
};

// The scissors' tray: 1 away; 2 in, the scissors glowing; "goback" takes it away, 4 gone.
class Mc_Tray_96 : public rt::Clip {
 public:
  Mc_Tray_96();
};

// The bandage colour panel (the framework's): at "end" the pen's sound stops; at "bandageEnd"
// it tells the scene it has closed.
class Mc_pet_bandage4_158 : public OverlayPanel {
 public:
  Mc_pet_bandage4_158();
};

// One of the ultrasound's lights: 1 off (nothing drawn), 2 lit.
class Light_WCT1 : public rt::Clip {
 public:
  Light_WCT1(const std::string& caption, std::uint32_t fill);
};

// The ultrasound's screen, shown while the search goes on.
class UltrasoundScreen_WCT1 : public rt::Clip {
 public:
  UltrasoundScreen_WCT1();
};

// The heart-rate monitor with its reading `rateTempTxt`.
class RateMachine_WCT1 : public rt::Clip {
 public:
  RateMachine_WCT1();
};

// The heart close-up: 1 closed; opens over 2, "end" at 3; "goback" 4 (the healed reading),
// 7 the heal cream back in its tray, 9 "zoomEnd" tells the scene it has closed.
class Mc_catyZoom_148 : public rt::Clip {
 public:
  static constexpr int OPEN = 3;
  static constexpr int CLOSED_END = 9;
  Mc_catyZoom_148();
};
