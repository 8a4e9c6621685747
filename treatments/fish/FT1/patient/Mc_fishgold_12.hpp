#pragma once
// The goldfish: one frame a pose, each holding its own animation ("sleep", "shiver", "normal",
// "takedrop", "drink", "getnormal", "jump", "eat", "ballplay"). It starts asleep. Every pose but
// the jump and the ball game silences the jump's splash as it comes.

#include <string>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/GoldfishFigure.hpp"

class Mc_fishgold_12 : public rt::Clip {
 public:
  Mc_fishgold_12();
};

// One pose: the fish in a mood with a caption under it, `frames` long; `sway` its swim from
// side to side (0: still), `rise` how far it moves up over the pose.
class FishPose_FT1 : public rt::Clip {
 public:
  FishPose_FT1(std::string caption, art::FishMood mood, int frames, double sway = 0,
               double rise = 0);
};

// Opening its mouth for the medicine: at 15 the swipe arrow over the dropper shows.
class fishsick_26 : public FishPose_FT1 {
 public:
  static constexpr int END = 15;
  fishsick_26();
};

// Getting better: at 10 it leaps into its jump.
class fishfinepp_29 : public FishPose_FT1 {
 public:
  static constexpr int END = 10;
  fishfinepp_29();
};

// The jump for joy, in a loop: the splash at 3, silenced at 15; at 20 the scene counts it.
class fishfineppjump_31 : public FishPose_FT1 {
 public:
  static constexpr int END = 20;
  fishfineppjump_31();
};

// Eating its food: at 60 back to swimming.
class Fisheat_24 : public FishPose_FT1 {
 public:
  static constexpr int END = 60;
  Fisheat_24();
};

// Playing with the toy, in a loop: the toy's bounce at 5 and 16; at 23 the scene counts a pass.
class fishplay_39 : public FishPose_FT1 {
 public:
  static constexpr int END = 23;
  fishplay_39();
};

// The toy the fish plays with: its `inball` shows the chosen toy by label at 1, 4 and 7.
class ballani_41 : public rt::Clip {
 public:
  ballani_41();
};
