#pragma once
// The patient on its perch: eight poses, each a frame where it stands still and puts the
// finished work back (setVisibility); the last three also end the breathing. Every pose holds
// its own `inbird`, built afresh, with the parts wing1, body and wing2 carrying the seventeen
// dust spots, and (all but the three scanner poses) the head with its bandage. The perch's own
// `hit` (where tools are dropped and the head and the shocks are tapped) lies under the pose,
// whose drawings let presses through to it; `headspot` marks the head for the hint hand.

#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/BudgieFigure.hpp"

class Mc_Budgiechair_7 : public rt::Clip {
 public:
  Mc_Budgiechair_7();
};

// One pose's budgie: its parts and dust, captioned; `frames` of it, playing unless it has one.
class BudgiePose_BT2 : public rt::Clip {
 public:
  BudgiePose_BT2(const std::string& caption, int frames, art::BudgieMood mood, bool withHead);
};

// The laugh: at 9 of every pass the scene counts it (afterLaugh).
class Budgiechairlaugh_60 : public BudgiePose_BT2 {
 public:
  Budgiechairlaugh_60();
};

// The scanner comes down over the head; at 3 the buzzer starts and the scan begins.
class Budgiechairscandown_32 : public BudgiePose_BT2 {
 public:
  Budgiechairscandown_32();
};

// The scan, in a loop: at 7 of every pass the scene counts it (startScan).
class Budgiechairscan_42 : public BudgiePose_BT2 {
 public:
  Budgiechairscan_42();
};

// The scanner lifts; at 3 the scan is over (afterScan).
class Budgiechairscandowngoback_41 : public BudgiePose_BT2 {
 public:
  Budgiechairscandowngoback_41();
};

// The shock: 1 waits for a tap; played from 2 one shock runs to 31 (afterShock).
class Budgiechairsho0ck_43 : public BudgiePose_BT2 {
 public:
  static constexpr int END = 31;
  Budgiechairsho0ck_43();
};

// Eating: at 19 the meal is over (afterEat).
class Budgiechaireat_59 : public BudgiePose_BT2 {
 public:
  static constexpr int END = 19;
  Budgiechaireat_59();
};

// A dust spot: 1 dusty; played from 2 it fades, and at its last frame it tells the scene it is
// gone (afterDustRemove); "blank" after that shows nothing. Two kinds, fading over 5 or 4.
class DustSpot_BT2 : public rt::Clip {
 public:
  explicit DustSpot_BT2(int fadeFrames);
};
class ghfgh_12 : public DustSpot_BT2 {
 public:
  ghfgh_12() : DustSpot_BT2(5) {}
};
class xfghcgmcopy3_17 : public DustSpot_BT2 {
 public:
  xfghcgmcopy3_17() : DustSpot_BT2(4) {}
};

// The head: 1 without a bandage, 2 with its bandage `bandage1`.
class BudgieHead_BT2 : public rt::Clip {
 public:
  explicit BudgieHead_BT2(art::BudgieMood mood);
};

// The bandage round the head: 1 tied on, its colour part `inb` (pressed as a whole) at
// "default" or a colour's label; played from 2 it is cut off, and at 13 the cut is done.
class sdszcfs_24 : public rt::Clip {
 public:
  static constexpr int END = 13;
  sdszcfs_24();
};
