#pragma once
// The patient on its perch: one frame a pose ("sad", "no", "thermometer", "happy", "vomit",
// "vomitnormal", "syrup", "normal"), each standing still, stopping the sounds that pose cuts
// and putting the finished work back (setVisibility). Every pose holds its own `inbird`, built
// afresh, whose `body` carries the sore spots hlspot1..hlspot4 and the tummy bubbles
// bubble1..bubble3; the holder keeps the body's hit area `hit`.

#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/BudgieFigure.hpp"

class Mc_Budgie_6 : public rt::Clip {
 public:
  Mc_Budgie_6();
};

// One pose's budgie: the figure in a mood, its body, and a caption; `frames` of it.
class BudgiePose_BT1 : public rt::Clip {
 public:
  BudgiePose_BT1(art::BudgieMood mood, const std::string& caption, int frames = 1,
                 bool beakOpen = false);
};

// The body: the spots and bubbles, which the scene sets by the treatment's progress.
class BudgieBody_BT1 : public rt::Clip {
 public:
  BudgieBody_BT1();
};

// A sore spot: 1 nothing shown, 2 sore (ready for a drop), 3 taking the drop (its `inspot`
// plays the drop sinking in), "blank" healed.
class pains_15 : public rt::Clip {
 public:
  pains_15();
};

// A tummy bubble: 1 gurgling, "blank" calm.
class StomachBubble_BT1 : public rt::Clip {
 public:
  StomachBubble_BT1();
};

// The laugh: loops, and at 9 of every pass the scene counts it (afterLaugh).
class Budgiehappy_33 : public BudgiePose_BT1 {
 public:
  static constexpr int LAUGH = 9;
  Budgiehappy_33();
};

// Throwing up: at 15 it stops and leaves the bird with vomit in its beak ("vomitnormal").
class Budgievomit_53 : public BudgiePose_BT1 {
 public:
  static constexpr int END = 15;
  Budgievomit_53();
};

// The syrup pose: the bird drinking while `syrupdown` shows the syrup going down.
class SyrupPose_BT1 : public BudgiePose_BT1 {
 public:
  SyrupPose_BT1();
};

// The syrup going down: at 19 the scene hears it is drunk (afterSyrup).
class Bluechemicalblooocopy_35 : public rt::Clip {
 public:
  static constexpr int END = 19;
  Bluechemicalblooocopy_35();
};

// The temperature reading: the thermometer in the beak; at 22 the beeping stops (and a bird
// already healed reads "normal"), at 29 it stops with the reading `tempTxt` shown.
class thermometer2_42 : public BudgiePose_BT1 {
 public:
  static constexpr int FIRST_BEEP = 22;
  static constexpr int END = 29;
  thermometer2_42();
};

// The reading on the thermometer: 1 nothing, "fever", "normal".
class TempReading_BT1 : public rt::Clip {
 public:
  TempReading_BT1();
};

// The fever reading, blinking: at 13 the scene hears the reading is done (afterTempCheck).
class azdasd_48 : public rt::Clip {
 public:
  static constexpr int END = 13;
  azdasd_48();
};

// The normal reading, blinking: at 14 the scene hears the reading is done.
class azdasdnormal_50 : public rt::Clip {
 public:
  static constexpr int END = 14;
  azdasdnormal_50();
};
