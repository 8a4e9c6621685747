/*
 * Gives the treatment's sounds the ids by which the cue table and the sound rows refer to them.
 * Music and effects are numbered apart, so 0 is both MUSIC_INGAME1 and SOUND_TOWEL, and an id
 * means nothing without its kind. The constructor passes both tables to the base.
 */
#pragma once
// The dusty rabbit's sounds: one music and 32 effects, ids dense from 0 in the order of the
// table. It has two coaxing voices (no SOUND_TOLLYS3) and no writing sound.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_RT1 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_TOWEL = 0;
  static constexpr int SOUND_STAR = 1;
  static constexpr int SOUND_DROP = 2;
  static constexpr int SOUND_POWDER = 3;
  static constexpr int SOUND_RABBIT1 = 4;
  static constexpr int SOUND_RABBIT2 = 5;
  static constexpr int SOUND_RABBIT3 = 6;
  static constexpr int SOUND_NAILCUTTER = 7;
  static constexpr int SOUND_CLICK = 8;
  static constexpr int SOUND_INJECTION = 9;
  static constexpr int SOUND_SPRAY = 10;
  static constexpr int SOUND_REMOVENEEDLE = 11;
  static constexpr int SOUND_POPUP = 12;
  static constexpr int SOUND_HIGHLIGHT = 13;
  static constexpr int SOUND_BANDAGE = 14;
  static constexpr int SOUND_RABBITLAUGH = 15;
  static constexpr int SOUND_THRON = 16;
  static constexpr int SOUND_REMOVEBANDAGE = 17;
  static constexpr int SOUND_RABBITSHAKE = 18;
  static constexpr int SOUND_RABBITNO = 19;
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
  static constexpr int SOUND_LEVELUP = 31;
  // One past the last id (31 + 1 = 32), and not a sound itself. A new effect takes id 32, raises
  // this to 33 and needs its row in the .cpp, where the count is checked at compile time.
  static constexpr int SOUND_COUNT = 32;

  SoundController_RT1();
};
