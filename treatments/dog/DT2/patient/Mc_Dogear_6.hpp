#pragma once
// The dog of the ear treatment: 23 poses, one a frame, each holding its own copy of the dog
// ("indog": the left ear `ear1` with its germs, wax, water, scratches and dust, the right ear
// `ear2` with two germs, the head and the collar `shendi`). The scene keeps what has been done to
// the ear and lays it on every new copy (Step_DT2::setVisibility).

#include <string>

#include "rt/clip.hpp"

// The poses by frame: the tongue pose on frame 3, the turn-back on frame 7, the twelve toys from
// frame 11, and a resting pose last.
namespace dog_poses_dt2 {
inline constexpr const char* labels[] = {
    "normalback",   "sad",       "toungue",   "happy",       "laugh",        "wait",
    "returnback",   "bark",      "waitback",  "pain",        "FD_headphone", "FD_taperecorder",
    "FD_rattle",    "FD_toy",    "FD_guitar", "FD_piano",    "FD_drum",      "FD_trumpet",
    "FD_xylophone", "FD_basari", "FD_violne", "FD_musictoy", "normal"};
inline constexpr int TONGUE = 3;
inline constexpr int TURN_BACK = 7;
}  // namespace dog_poses_dt2

class Mc_Dogear_6 : public rt::Clip {
 public:
  static constexpr int POSES = 23;
  Mc_Dogear_6();
};

// The left ear: germ1..germ3, wax, water, scratch1..scratch4, dust1..dust6.
class DogEar1_DT2 : public rt::Clip {
 public:
  DogEar1_DT2();
};
// The right ear: germ4, germ5.
class DogEar2_DT2 : public rt::Clip {
 public:
  DogEar2_DT2();
};

// A pose ("indog" in the dog): a copy of the dog (head, ears, collar) and a caption of what it
// does; `total` frames, looping unless 1.
class DogPose_DT2 : public rt::Clip {
 public:
  DogPose_DT2(std::string caption, int total, bool withDog = true);
};
// "bark": at its frame 8 the pose has ended once.
class Dogbark_60 : public DogPose_DT2 {
 public:
  Dogbark_60();
};
// "happy": at its frame 7.
class Doghappyear_50 : public DogPose_DT2 {
 public:
  Doghappyear_50();
};
// "wait" and "waitback": the dog scratches its ear; at its frame 9.
class Dogithcing_59 : public DogPose_DT2 {
 public:
  explicit Dogithcing_59(std::string caption = "scratches its ear");
};
// "laugh": at its frame 7 the laugh counts (Step_DT2::laughPassed).
class Doglaugh_63 : public DogPose_DT2 {
 public:
  Doglaugh_63();
};
// The turn-back inside "returnback": at its frame 3 the dog has turned (afterDogReturn).
class headphon_52 : public rt::Clip {
 public:
  headphon_52();
};

// A germ, a scratch or a dust speck: its picture at frame 1, nothing at "blank".
class EarSpot_DT2 : public rt::Clip {
 public:
  EarSpot_DT2(std::string caption, unsigned fill, double w, double h);
};
// The ear wax: frames 1 to 5 fainter each, frame 6 ("blank") gone.
class waxxkcopy_25 : public rt::Clip {
 public:
  static constexpr int GONE = 6;
  waxxkcopy_25();
};
// The water in the ear: 1 still; 2 to 5 sucked out, and at 5 it is gone (afterWaterRemove).
class water_dog_9 : public rt::Clip {
 public:
  static constexpr int SUCKED = 5;
  water_dog_9();
};
