/*
 * Names the sounds by number for the cue table and the sound rows, which both use these constants.
 * Music and effects are numbered separately, so 0 is both MUSIC_INGAME1 and SOUND_CLICK, and an id
 * means nothing without its kind.
 */
#pragma once
// The second turtle treatment's sounds: one music and 33 effects, ids dense from 0 in the order
// of the table. The third coaxing voice, SOUND_TOLLYS3, comes after the exit question.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_TT2 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_TOWEL = 6;
  static constexpr int SOUND_BANDAGE = 7;
  static constexpr int SOUND_SCREAM = 8;
  static constexpr int SOUND_LEGSIN = 9;
  static constexpr int SOUND_LEGSOUT = 10;
  static constexpr int SOUND_TURTLEHAPPY = 11;
  static constexpr int SOUND_TURTLEEAT = 12;
  static constexpr int SOUND_REMOVENEEDLE = 13;
  static constexpr int SOUND_SPRAY = 14;
  static constexpr int SOUND_STICHES = 15;
  static constexpr int SOUND_GLASSSCREAM = 16;
  static constexpr int SOUND_NEEDLESCREAM = 17;
  static constexpr int SOUND_PUTTHRON = 18;
  static constexpr int SOUND_LOTIONSCREAM = 19;
  static constexpr int SOUND_TOLLYST1 = 20;
  static constexpr int SOUND_TOLLYST2 = 21;
  static constexpr int SOUND_TOLLYST3 = 22;
  static constexpr int SOUND_SMILY = 23;
  static constexpr int SOUND_SELECT = 24;
  static constexpr int SOUND_TOLLYS1 = 25;
  static constexpr int SOUND_TOLLYS2 = 26;
  static constexpr int SOUND_TOLLYH1 = 27;
  static constexpr int SOUND_TOLLYH2 = 28;
  static constexpr int SOUND_TOLLYH3 = 29;
  static constexpr int SOUND_TOLLYP1 = 30;
  // The third of its set is not next to the first two (25 and 26): SOUND_TOLLYS1 + 2 gives 27,
  // which is SOUND_TOLLYH1, so use the names.
  static constexpr int SOUND_TOLLYS3 = 31;
  static constexpr int SOUND_LEVELUP = 32;
  // One more than the last id, 32 + 1. A new effect takes 33, raises this to 34 and needs a row in
  // kSounds, or the build stops.
  static constexpr int SOUND_COUNT = 33;

  SoundController_TT2();
};
