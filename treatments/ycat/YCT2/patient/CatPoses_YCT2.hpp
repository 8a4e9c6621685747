#pragma once
// The cold cat's poses. Every pose clip carries the parts that the finished work changes: the
// runny nose `mucus`, the blanket on the patient `bkt` and the face `face` with its five spots.

#include <string>

#include "rt/clip.hpp"

// A pose of `frames` frames captioned with its name; it plays unless the pose stops it.
class CatPose_YCT2 : public rt::Clip {
 public:
  CatPose_YCT2(const std::string& pose, int frames);
};

// The opening sneeze: sneezes at 21, and at 35 goes back to shivering.
class Yellowcat_shinkcopy_41 : public CatPose_YCT2 {
 public:
  Yellowcat_shinkcopy_41();
};

// A sneeze: sneezes at 21, and at 35 tells the scene (afterSneeze).
class Yellowcat_shink_40 : public CatPose_YCT2 {
 public:
  Yellowcat_shink_40();
};

// A sniffle: at 9 the patient rests at "sad".
class Yellowcat_surdi_26 : public CatPose_YCT2 {
 public:
  Yellowcat_surdi_26();
};

// Relaxing under the new blanket: at 12 tells the scene (afterRelax).
class Yellowcat_relax_38 : public CatPose_YCT2 {
 public:
  Yellowcat_relax_38();
};

// Laughing, over and over: each pass of frame 7 tells the scene (afterLaugh).
class Yellowcat_Happy2_34 : public CatPose_YCT2 {
 public:
  Yellowcat_Happy2_34();
};

// Eating a pill: at 18 tells the scene (afterPill).
class Yellowcat_tblet_42 : public CatPose_YCT2 {
 public:
  Yellowcat_tblet_42();
};
