#pragma once
// What the fish-bone steps show: the x-ray picture of the cat with its bone, the bone that the
// ultrasound pushes, the x-ray lamp, the ultrasound view and machine, the arrow hint, and the
// dish that takes the fish.

#include "rt/clip.hpp"

// `blackcat`: the cat under the x-ray; `body.bone` is on frame 1 until seen, frame 2 once seen.
class XrayCat_YCT1 : public rt::Clip {
 public:
  XrayCat_YCT1();
};
// The bone in the x-ray picture: frame 1 not yet seen, frame 2 seen.
class XrayBone_YCT1 : public rt::Clip {
 public:
  XrayBone_YCT1();
};
// `fishbone`: frame 2 shows the bone over the belly.
class FishBone_YCT1 : public rt::Clip {
 public:
  FishBone_YCT1();
};
// `redlight`: the x-ray lamp, frame 2 while a scan runs.
class RedLight_YCT1 : public rt::Clip {
 public:
  RedLight_YCT1();
};
// `ultratool`: the ultrasound screen; `ultrapatch` is the window that shows the x-ray picture.
class UltraTool_YCT1 : public rt::Clip {
 public:
  UltraTool_YCT1();
};
// `tray`: out of view at frame 1; played from 2 it comes in and stops ("in"); from "goback"
// it goes away. `intray.infish` plays the fish falling in from its frame 2.
class FishTray_YCT1 : public rt::Clip {
 public:
  static constexpr int IN = 6;
  static constexpr int GOBACK = 7;
  static constexpr int AWAY = 11;
  FishTray_YCT1();
};
class InFish_YCT1 : public rt::Clip {
 public:
  InFish_YCT1();
};
