#pragma once
// The patient: seven poses, each a frame where it stands still and puts the finished work back
// (setVisibility). Every pose holds its own `inturtle`, built afresh, with the parts hand1,
// hand2, leg1, leg2, leg3, arm2, shell and table1 and the targets on them: the dust spots
// d1..d7, the scratches sr1..sr5, the shell's holes insp1..insp4, the wounds wound1..wound4
// with their bandages bandage1..bandage4.

#include <string>

#include "rt/clip.hpp"

class Mc_Turtle_6 : public rt::Clip {
 public:
  Mc_Turtle_6();
};

// One pose's turtle: a still drawing with its parts and targets; `frames` of it, captioned.
class TurtlePose_TT1 : public rt::Clip {
 public:
  TurtlePose_TT1(const std::string& caption, int frames);
};

// The turtle draws its limbs in: "legsout" at 13, back to "normal" at 15.
class Turtlebodyunder_50 : public TurtlePose_TT1 {
 public:
  Turtlebodyunder_50();
};

// The laugh: at 5 of every pass the scene counts it (afterLaugh).
class Turtlelaugh_54 : public TurtlePose_TT1 {
 public:
  Turtlelaugh_54();
};

// The head shake: at 5 of every pass the scene counts it (afterNo).
class Turtleno_53 : public TurtlePose_TT1 {
 public:
  Turtleno_53();
};

// A target on the turtle: 1 untreated, 2 "blank" (gone); a hole also has 2 filled, 3 "blank".
class TurtleMark_TT1 : public rt::Clip {
 public:
  TurtleMark_TT1(rt::Look look, bool filledFrame = false);
};

// The shell: 1 plain, 2 polished, where the polish glow plays once (Turtttlglowss_46).
class TurtleShell_TT1 : public rt::Clip {
 public:
  TurtleShell_TT1();
};

// The polish glow: plays 25 frames over the polished shell, then tells the scene (afterPolish).
class Turtttlglowss_46 : public rt::Clip {
 public:
  static constexpr int END = 25;
  Turtttlglowss_46();
};
