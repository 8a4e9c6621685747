#pragma once
// The patient: five poses, each a frame where it stands still, with the pose's picture
// `inrabbit`. Every picture is the rabbit on its bed with its five body parts `bp1` to `bp5`,
// which hold their own copies of every target (dust, scratches, sore spots, thorns, wounds and
// bandages); entering a pose puts the finished work back on it (the scene's setVisibility).

#include <string>

#include "rt/clip.hpp"

class Rabbitfrontbodybed_14 : public rt::Clip {
 public:
  Rabbitfrontbodybed_14();
};

// A pose picture of `frames` frames captioned with what the rabbit does; it plays unless the
// pose stops it.
class RabbitPose_RT1 : public rt::Clip {
 public:
  RabbitPose_RT1(const std::string& caption, int frames);
};

// Laughing, over and over: each pass of frame 7 tells the scene (afterLaugh).
class Rabbitlaugh_64 : public RabbitPose_RT1 {
 public:
  Rabbitlaugh_64();
};

// Lifting a leg once (13 and 14 frames); at the last frame the rabbit shakes again.
class Rabbitlegup_62 : public RabbitPose_RT1 {
 public:
  Rabbitlegup_62();
};
class Rabbitlegup2_63 : public RabbitPose_RT1 {
 public:
  Rabbitlegup2_63();
};

// A dust spot or a scratch: 1 dirty or sore, taking the pointer as a whole; 2 "blank", gone.
class DustSpot_RT1 : public rt::Clip {
 public:
  explicit DustSpot_RT1(bool scratch);
};

// A sore spot: 1 sore (the pointer as a whole); 2 powdered, its `insp` puffing; 3 "blank".
class pains_19 : public rt::Clip {
 public:
  pains_19();
};

// A thorn: 1 stuck, 2 pulled; it never takes the pointer (its hit area on the scene does).
class Mc_kata_41 : public rt::Clip {
 public:
  Mc_kata_41();
};

// A wound: 1 bare (the pointer as a whole), 2 covered by its bandage.
class Wound_RT1 : public rt::Clip {
 public:
  Wound_RT1();
};
