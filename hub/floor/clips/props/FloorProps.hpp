#pragma once
// The props of the floor that Tolly asks for or that the player taps. A prop tapped as a
// whole rests with its children kept from the pointer and lets them take it while it runs.
//
//   class                   floor field     frames and labels
//   Mc_telephone_776        phone           1 "free", 2 "shake" (ringing), 3 "pick", 4, 5 "pick1",
//   6 "updated" telphoneAll_777         (phone, shake)  loops: the cue "ring" at 11, SOUND_RING
//   stopped at 30 Mobile_GamePlay         mobile          1 at rest, 2 "shake" (ringing), 3
//   "updated", 4 "blank" sond_774                (mobile, shake) loops: SOUND_MOBILE stopped at 22,
//   played at 38 Mc_letterpad_770        letterpad       1 at rest, 2 "blank" burgger_763 burger 1
//   at rest, 2 "blank"; child inburger (1 plain, 2 "updated") coffemachineanime_734   coffeemachine
//   1 at rest, 2-35 pouring, 36 "end" (cup taken), 37 "blank" calnderpagerfalldoen_781 calender 1
//   at rest, 2-15 the page falls, 16 "blank" Mc_airoplane_788        plane           1 at rest, 2
//   the flight, 3 "updated", 4 "blank" flying_790              (plane, 2)      the cue "plane" (and
//   Tolly's laugh) at 7, the end at 40 Mc_toy_784              horse           1 plain, 2 rocking,
//   3 "updated", 4 rocking, 5 "blank" Mc_object_743           salinebottle    1 bottle, 2 shaking,
//   3 "updated" (oxygen), 4 its run photoframe_738          photoframe      1 at rest, 2-9 the
//   shake Door_GamePlay           bg.door         1 closed, 2 opening run, 3 "doorclose" closing
//   run Confetti_GamePlay       confetti        1 none, 2 the burst, 3 "blank" Dustbin_GamePlay
//   bg.dustbin      1 plain, 2 the appear run, 3 "updated", 4 "blank" mc_stetscope_115        a
//   stethoscope on the desk, resting at frames 1 and 2

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class Mc_telephone_776 : public FloorClip {
 public:
  static constexpr int SHAKE = 2, PICK = 3, PICK1 = 5, UPDATED = 6;
  Mc_telephone_776();
};
class telphoneAll_777 : public FloorClip {
 public:
  telphoneAll_777();
};
class Mobile_GamePlay : public FloorClip {
 public:
  Mobile_GamePlay();
};
class sond_774 : public FloorClip {
 public:
  sond_774();
};

class Mc_letterpad_770 : public FloorClip {
 public:
  Mc_letterpad_770();
};
class burgger_763 : public FloorClip {
 public:
  burgger_763();
};
class InBurger : public FloorClip {
 public:
  InBurger();
};
class coffemachineanime_734 : public FloorClip {
 public:
  static constexpr int SHAKE_ENDS = 21, POURS = 22, CUP_READY = 35, END = 36, BLANK = 37;
  coffemachineanime_734();
};

class calnderpagerfalldoen_781 : public FloorClip {
 public:
  static constexpr int FALLEN = 15, BLANK = 16;
  calnderpagerfalldoen_781();
};

class Mc_airoplane_788 : public FloorClip {
 public:
  static constexpr int FLIGHT = 2, UPDATED = 3, BLANK = 4;
  Mc_airoplane_788();
};
class flying_790 : public FloorClip {
 public:
  static constexpr int TAKES_OFF = 7, LANDS = 40;
  flying_790();
};

// The rocking horse and the saline stand: two looks, each with a resting frame and a run.
class RockingProp : public FloorClip {
 protected:
  RockingProp(const char* plain, const char* upgraded, rt::Factory plainRun,
              rt::Factory upgradedRun);
};
class Mc_toy_784 : public RockingProp {
 public:
  Mc_toy_784();
};
class Mc_object_743 : public RockingProp {
 public:
  Mc_object_743();
};

// A run of a rocking prop: at its last frame it moves the prop back to a resting frame.
class RockingRun : public FloorClip {
 protected:
  RockingRun(int length, int restFrame, const char* caption);
};
//                                                               length  prop back to
class scooter_786 : public RockingRun {
 public:
  scooter_786() : RockingRun(11, 1, "rock") {}
};
class normalhorserocker_787 : public RockingRun {
 public:
  normalhorserocker_787() : RockingRun(7, 3, "rock") {}
};
class salinebottle_747 : public RockingRun {
 public:
  salinebottle_747() : RockingRun(21, 1, "shake") {}
};
class oxizen_750 : public RockingRun {
 public:
  oxizen_750() : RockingRun(15, 3, "hiss") {}
};

class photoframe_738 : public FloorClip {
 public:
  static constexpr int LAST = 9;
  photoframe_738();
};

class Door_GamePlay : public FloorClip {
 public:
  Door_GamePlay();
};
// The door's runs stop at frame 4 and, on the floor (door, background, floor), move it on.
class dooropen_728 : public FloorClip {
 public:
  dooropen_728();
};
class doorclose_729 : public FloorClip {
 public:
  doorclose_729();
};

class Confetti_GamePlay : public FloorClip {
 public:
  Confetti_GamePlay();
};
class break_875 : public FloorClip {
 public:
  break_875();
};

class Dustbin_GamePlay : public FloorClip {
 public:
  Dustbin_GamePlay();
};
class dustbinAppear_682 : public FloorClip {
 public:
  dustbinAppear_682();
};

class mc_stetscope_115 : public FloorClip {
 public:
  mc_stetscope_115();
};

void registerPropSymbols(rt::ClassRegistry& registry);
