#pragma once
// The patient in its bed: one frame a pose ("shaking", "sad", "sing", "sing1", "shock",
// "happy"), each standing still and putting the finished work back (setVisibility). Every pose
// holds its own `inparrot`, built afresh, with `head` (1 hurt with the spots sp1..sp3, 2
// bandaged with `bandage1`, 3 all better), `eye1.eye11`, `eye2.eye22` (1 sore, 2 treated) and
// `body.heart`; the holder keeps the hit areas `headhit` (head) and `hit` (body).

#include <string>

#include "rt/clip.hpp"

class Mc_parrotbed_6 : public rt::Clip {
 public:
  Mc_parrotbed_6();
};

// One pose's parrot: its parts and targets; `frames` of it, captioned.
class ParrotPose_PT1 : public rt::Clip {
 public:
  ParrotPose_PT1(const std::string& caption, int frames);
};

// The head: 1 hurt with its three sore spots, 2 bandaged, 3 all better.
class ParrotHead_PT1 : public rt::Clip {
 public:
  ParrotHead_PT1();
};

// A sore spot on the head: 1 hurt, 2 cooling, 3 cooled (tells the scene), "end" healed.
class injurytannu_23 : public rt::Clip {
 public:
  static constexpr int COOLED = 3;
  injurytannu_23();
};

// The head bandage: 1 on the head (its `inb` shows the colour by label); played from 2 it is
// cut, and at 15 tells the scene.
class parpt_head_bandage__26 : public rt::Clip {
 public:
  static constexpr int END = 15;
  parpt_head_bandage__26();
};

// The heart: beats over 1..8; "blank" once the shocks have made it strong.
class ddasdsd_18 : public rt::Clip {
 public:
  ddasdsd_18();
};

// The shock: the rate stops rising at 6; at 17 the scene hears of it (afterShock).
class Parrotshcok_39 : public ParrotPose_PT1 {
 public:
  static constexpr int RISE_ENDS = 6;
  static constexpr int END = 17;
  Parrotshcok_39();
};

// The laugh: at 7 of every pass the scene counts it (afterLaugh).
class Parrothappy_52 : public ParrotPose_PT1 {
 public:
  Parrothappy_52();
};

// The song: the parrot sings with its eyes rolling.
class Parrotsong_53 : public ParrotPose_PT1 {
 public:
  Parrotsong_53();
};
