/*
 * Declares the numbers by which this treatment's music and effects are asked for, and a controller
 * that is built with no arguments. The cue table and the sound tables both refer to these
 * constants, so the numbers themselves are written only here.
 */
#pragma once
// The first dog treatment's sounds: one music and 36 effects, ids dense from 0 in the order of
// the table. The third coaxing voice, SOUND_TOLLYS3, comes after the exit question.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_DT1 : public SoundControllerBase {
 public:
  // Music ids count separately from effect ids: this one and SOUND_CLICK are both 0, so a number
  // alone does not tell which kind it is.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_INJECTION = 6;
  static constexpr int SOUND_GERMS = 7;
  static constexpr int SOUND_GERMSREMOVE = 8;
  static constexpr int SOUND_PUTGERMS = 9;
  static constexpr int SOUND_SCREAM = 10;
  static constexpr int SOUND_SPRAY = 11;
  static constexpr int SOUND_ICE = 12;
  static constexpr int SOUND_BANDAGE = 13;
  static constexpr int SOUND_REMOVEBANDAGE = 14;
  static constexpr int SOUND_EAT = 15;
  static constexpr int SOUND_STAMP = 16;
  static constexpr int SOUND_TONGUEEXP = 17;
  static constexpr int SOUND_ITCHINGEXP = 18;
  static constexpr int SOUND_GERM1 = 19;
  static constexpr int SOUND_GERM2 = 20;
  static constexpr int SOUND_TOLLYST1 = 21;
  static constexpr int SOUND_TOLLYST2 = 22;
  static constexpr int SOUND_TOLLYST3 = 23;
  static constexpr int SOUND_SMILY = 24;
  static constexpr int SOUND_SELECT = 25;
  static constexpr int SOUND_TOLLYS1 = 26;
  static constexpr int SOUND_TOLLYS2 = 27;
  static constexpr int SOUND_TOLLYH1 = 28;
  static constexpr int SOUND_TOLLYH2 = 29;
  static constexpr int SOUND_TOLLYH3 = 30;
  static constexpr int SOUND_TOLLYP1 = 31;
  static constexpr int SOUND_TOLLYS3 = 32;
  static constexpr int SOUND_LAUGH = 33;
  static constexpr int SOUND_COUNTDOWN = 34;
  static constexpr int SOUND_LEVELUP = 35;
  // One more than the last id: ids 0 to 35 make 36. A new effect takes the present value and
  // raises this by one, together with a new row in the sound table.
  static constexpr int SOUND_COUNT = 36;

  SoundController_DT1();
};
