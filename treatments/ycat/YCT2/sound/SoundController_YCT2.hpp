/*
 * Gives names to the integer ids that clips and scene code pass to sound calls, such as
 * stopSound(SOUND_POUR) when the soup has been poured. The numbers are positions in a table, so
 * inserting a name in the middle means renumbering those after it and keeping the table in the
 * same order.
 */
#pragma once
// The cold treatment's sounds: one music and 39 effects, ids dense from 0 in the order of the
// table. Its three coaxing voices are SOUND_COMEON, SOUND_HURRYUP and SOUND_TOLLYS3.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_YCT2 : public SoundControllerBase {
 public:
  // Music and effects are numbered separately: this 0 and SOUND_CLICK's 0 are different sounds,
  // and as both are plain ints the compiler can't catch a mix-up.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_BEDSHIT = 2;
  static constexpr int SOUND_THERMOMETER = 3;
  static constexpr int SOUND_CATPOS = 4;
  static constexpr int SOUND_CATNEG1 = 5;
  static constexpr int SOUND_CATNEG2 = 6;
  static constexpr int SOUND_STAR = 7;
  static constexpr int SOUND_POPUP = 8;
  static constexpr int SOUND_HIGHLIGHT = 9;
  static constexpr int SOUND_POUR = 10;
  static constexpr int SOUND_GERM = 11;
  static constexpr int SOUND_SPRAY = 12;
  static constexpr int SOUND_TEXTBLINK = 13;
  static constexpr int SOUND_CLEAN = 14;
  static constexpr int SOUND_CREAM = 15;
  static constexpr int SOUND_BOIL = 16;
  static constexpr int SOUND_BLENDER = 17;
  static constexpr int SOUND_WRITE = 18;
  static constexpr int SOUND_CATLAUGH = 19;
  static constexpr int SOUND_FUNNY = 20;
  static constexpr int SOUND_DRINKSOUP = 21;
  static constexpr int SOUND_EAT = 22;
  static constexpr int SOUND_INJECTION = 23;
  static constexpr int SOUND_SNEEZE = 24;
  static constexpr int SOUND_SHIVER = 25;
  static constexpr int SOUND_SELECT = 26;
  static constexpr int SOUND_COMEON = 27;
  static constexpr int SOUND_HURRYUP = 28;
  static constexpr int SOUND_TOLLYST1 = 29;
  static constexpr int SOUND_TOLLYST2 = 30;
  static constexpr int SOUND_TOLLYST3 = 31;
  static constexpr int SOUND_TOLLYH1 = 32;
  static constexpr int SOUND_TOLLYH2 = 33;
  static constexpr int SOUND_TOLLYH3 = 34;
  static constexpr int SOUND_SMILY = 35;
  static constexpr int SOUND_TOLLYP1 = 36;
  // Lies apart from the other two coaxing voices, 27 and 28, so the three can't be picked as a
  // range.
  static constexpr int SOUND_TOLLYS3 = 37;
  static constexpr int SOUND_LEVELUP = 38;
  // One past the last id, 38; it is a size and not a playable sound.
  static constexpr int SOUND_COUNT = 39;

  SoundController_YCT2();
};
