#pragma once
// The patient: the goldfish in its tank. The tank holds the fish (`fish`, four poses), the three
// toy places `toy1` to `toy3`, the three food places `food1` to `food3` and their swipe arrows
// `arr1` to `arr3`. Every picture of the fish (in the tank and in the close-up) carries the same
// marks: `body` with `spot1`, `spot2`, `scratch1` and `cut1`, and `wing` with `spot3`.

#include <string>

#include "rt/clip.hpp"
#include "treatments/fish/FT2/patient/FishMarks_FT2.hpp"
#include "treatments/framework/art/GoldfishFigure.hpp"

namespace layout_ft2 {
constexpr double tankX = 400;
constexpr double tankY = 228;
constexpr double tankW = 500;
constexpr double tankH = 290;
constexpr double fishWidth = 170;
constexpr double zoomFishWidth = 250;
// The food places over the water, in the tank's space (left, centre, right).
constexpr rt::Point foodAt[] = {{-160, -70}, {0, -70}, {160, -70}};
// The toy places on the gravel, in the tank's space.
constexpr rt::Point toyAt[] = {{-175, 95}, {0, 100}, {175, 95}};
}  // namespace layout_ft2

// A mark on the fish: 1 shown; the scratch also 2, half rubbed away; last frame "blank" (gone).
class FishMark_FT2 : public rt::Clip {
 public:
  using Kind = fish_marks::Kind;
  FishMark_FT2(Kind kind, double scale, bool captioned);
};

// A picture of the fish with its marks: the body (and its bandage in the close-up), the wing.
// `wobble` frames of a little shake, looping (0: still).
class FishPicture_FT2 : public rt::Clip {
 public:
  FishPicture_FT2(art::FishMood mood, double width, std::string caption, int wobble = 0,
                  bool closeUp = false);
};

// The tank fish: "normal" (1), "shiver" (2), "eat" (3), "jump" (4). Entering 1 to 3 stops the
// jump's sound; 1 and 4 put the treated marks back.
class Mc_fishgold2_34 : public rt::Clip {
 public:
  Mc_fishgold2_34();
};

// The jump: the fish (`infish1`) leaps up and back over 15 frames, again and again; frame 2 its
// splash, frame 15 tells the scene (afterFishJump).
class fishfineppjump_65 : public rt::Clip {
 public:
  static constexpr int LAST = 15;
  fishfineppjump_65();
};

// A food place: 1 empty, 2 a portion waiting, 3..8 eaten, 9 gone, where it tells the scene.
class fishfood_84 : public rt::Clip {
 public:
  static constexpr int WAITING = 2;
  static constexpr int EATEN = 9;
  fishfood_84();
};

// The swipe hint over a waiting portion: "blank" hidden; from 2 a finger sweeps, again and again.
class SwipeHand : public rt::Clip {
 public:
  SwipeHand();
};

// A toy in its place, bubbling: at 11 the fish jumps for joy. Its `intoy1` shows the toy by
// its label ("T_toy1" ...), or the place's own picture at frame 1.
class oxizen_22 : public rt::Clip {
 public:
  static constexpr int LAST = 11;
  explicit oxizen_22(std::string ownPicture);
};

// The little house of the middle place: its shine plays, then the house shows the chosen toy
// (frame 3), or its own picture when none was chosen.
class Oxizenhouse_21 : public rt::Clip {
 public:
  Oxizenhouse_21();
};

// The house's shine: ten frames, then the house moves on to its frame 3.
class shinplaa_13 : public rt::Clip {
 public:
  static constexpr int LAST = 10;
  shinplaa_13();
};

// A toy place: 1 empty, 2 with its toy.
class ToyPlace_FT2 : public rt::Clip {
 public:
  explicit ToyPlace_FT2(int place);
};

// The tank with everything in it; its first frame hides the three arrows.
class Mc_fishtank2_7 : public rt::Clip {
 public:
  Mc_fishtank2_7();
};
