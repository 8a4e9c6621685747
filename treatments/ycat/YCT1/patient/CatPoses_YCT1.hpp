#pragma once
// The patient's pose animations (the `incat` of each pose of Mc_Yellocat_6). Each reports to
// the scene by its after hook at the frames the treatment counts.

#include <string>

#include "rt/clip.hpp"

// The cat drawn in one pose, captioned with it; `body` holds the belly bubbles when
// withBubbles. Props of a pose are placed over it by the pose's own class.
class CatPose_YCT1 : public rt::Clip {
 protected:
  CatPose_YCT1(const std::string& pose, int totalFrames, bool withBubbles);
};

// A pose that simply loops ("sad", "tired", "happy", "normal", "sobbing", "fishnormal",
// "mouthdirty").
class CatIdle_YCT1 : public CatPose_YCT1 {
 public:
  CatIdle_YCT1(const std::string& pose, bool withBubbles);
};
// "laugh": afterLaugh at its ninth frame, each loop.
class Yellowcat_laugh_YCT1 : public CatPose_YCT1 {
 public:
  Yellowcat_laugh_YCT1();
};
// "fishout": the cat coughs the fish up; at its 15th frame the fish can be taken.
class Yellowcat_fishout_YCT1 : public CatPose_YCT1 {
 public:
  Yellowcat_fishout_YCT1();
};
// "drinksyrup": the spoon `inspoon` holds the syrup (frame 1) or the soup (frame 2).
class Yellowcat_syrup_75 : public CatPose_YCT1 {
 public:
  Yellowcat_syrup_75();
};
// The syrup spoon: stops at its 31st frame and calls afterDrinkSyrup.
class syrp_77 : public rt::Clip {
 public:
  syrp_77();
};
// The soup spoon: stops at its 30th frame and calls afterDrinkSoup.
class DSFDFF_79 : public rt::Clip {
 public:
  DSFDFF_79();
};
// "drinkmilk": `infood` shows the chosen drink; afterDrinkMilk at its 11th frame, each loop.
class Yellowcat_milk_37 : public CatPose_YCT1 {
 public:
  Yellowcat_milk_37();
};
// "eaticecream": `infood` shows the ice cream (1) or the candy (2); afterDrinkMilk at 31, each
// loop.
class Yellowcat_EAT1_83 : public CatPose_YCT1 {
 public:
  Yellowcat_EAT1_83();
};
// "eatcake": `infood` shows the cake (1) or the apple (2); "eat" at 6; at 25 the meal ends.
class Yellowcat_EAT2_85 : public CatPose_YCT1 {
 public:
  Yellowcat_EAT2_85();
};
// "playballon": afterRatPlay at its ninth frame, each loop.
class Yellowcat_balloon_91 : public CatPose_YCT1 {
 public:
  Yellowcat_balloon_91();
};
// "playrattle": the rattle shaken; afterRatPlay at its last frame, each loop.
class Yellowcat_rattle_YCT1 : public CatPose_YCT1 {
 public:
  Yellowcat_rattle_YCT1();
};
// "playrat" and every other toy: `intoy` follows the toy icon; afterRatPlay at 15, each loop.
class Yellowcat_toy_58 : public CatPose_YCT1 {
 public:
  Yellowcat_toy_58();
};
// One belly bubble: rises from frame 2, sounds again at 49 while the bone is inside;
// "blank" shows none.
class volcanocopy_13 : public rt::Clip {
 public:
  static constexpr int BLANK = 50;
  volcanocopy_13();
};
