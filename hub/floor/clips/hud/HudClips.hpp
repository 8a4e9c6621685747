#pragma once
// The floor's heads-up display: the heart bar, the clinic's name plate (which opens the
// rating), the notepad button on the desk, and their badges.
//
//   class                    floor field            frames
//   mc_hud06copy_878         hud                    1 at rest, tapped as a whole
//   HeartBar                 hud.smilybar           frame n for n hearts, "end" above 180
//   indicatoifgfffdf_871     hud.hudNotification    1 rests; played from 1 it runs to 30, plays
//                                                   "select" and rests again; 31 "blank"
//   mc_hud02copy_903         nameHud                1 at rest, 2 "notification" (badge shown)
//   UIpad_00_869             writingpad             1 at rest, 2 "notification" (badge shown)
//   mc_hud06_984             a second heart counter face of the art, not placed on the floor

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class mc_hud06copy_878 : public FloorClip {
 public:
  mc_hud06copy_878();
};

class HeartBar : public FloorClip {
 public:
  static constexpr int MOST_COUNTED = 180;      // a total above this reads "MAX"
  static constexpr int END = MOST_COUNTED + 1;  // the full bar
  HeartBar();
};

class indicatoifgfffdf_871 : public FloorClip {
 public:
  static constexpr int SELECT = 30;
  static constexpr int BLANK = 31;
  indicatoifgfffdf_871();
};

class mc_hud02copy_903 : public FloorClip {
 public:
  mc_hud02copy_903();
};
class UIpad_00_869 : public FloorClip {
 public:
  UIpad_00_869();
};
class mc_hud06_984 : public FloorClip {
 public:
  mc_hud06_984();
};

// The heart bar of a hud (its smilybar and heartTxt) for a total: above 180 hearts "MAX" and
// the full bar; else the total and the bar at `barFrame`, the nearest frame it has.
void showHearts(rt::Container& hud, int hearts, int barFrame);

void registerHudSymbols(rt::ClassRegistry& registry);
