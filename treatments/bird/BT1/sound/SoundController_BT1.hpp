/*
 * Gives names to the numbers by which the treatment's code asks for a sound. Music and effects are
 * numbered apart, so 0 is both MUSIC_INGAME1 and SOUND_CLICK; all are plain ints, and the compiler
 * will not notice if one kind is passed for the other.
 */
#pragma once
// The first budgie treatment's sounds: one music and 35 effects, ids dense from 0 in the order of
// the table.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_BT1 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_INJECTION = 6;
  static constexpr int SOUND_THERMOMETER = 7;
  static constexpr int SOUND_TEXTBLINK = 8;
  static constexpr int SOUND_GERM = 9;
  static constexpr int SOUND_CREAMDROP = 10;
  static constexpr int SOUND_LAUGH = 11;
  static constexpr int SOUND_HURT = 12;
  static constexpr int SOUND_SCREAM = 13;
  static constexpr int SOUND_SIP = 14;
  static constexpr int SOUND_BUBBLE = 15;
  static constexpr int SOUND_VOMIT = 16;
  static constexpr int SOUND_STAMP = 17;
  static constexpr int SOUND_STOMACHACHE = 18;
  static constexpr int SOUND_LASER = 19;
  static constexpr int SOUND_GERM1 = 20;
  static constexpr int SOUND_GERM2 = 21;
  static constexpr int SOUND_SELECT = 22;
  static constexpr int SOUND_COMEON = 23;
  static constexpr int SOUND_HURRYUP = 24;
  static constexpr int SOUND_TOLLYST1 = 25;
  static constexpr int SOUND_TOLLYST2 = 26;
  static constexpr int SOUND_TOLLYST3 = 27;
  static constexpr int SOUND_TOLLYH1 = 28;
  static constexpr int SOUND_TOLLYH2 = 29;
  static constexpr int SOUND_TOLLYH3 = 30;
  static constexpr int SOUND_SMILY = 31;
  static constexpr int SOUND_TOLLYP1 = 32;
  static constexpr int SOUND_TOLLYS3 = 33;
  static constexpr int SOUND_LEVELUP = 34;
  // One past the last effect id, so the valid ids run from 0 to 34. A new effect added at the end
  // takes 35 and raises this to 36; one put in the middle shifts each id after it, and the table
  // has to shift with it.
  static constexpr int SOUND_COUNT = 35;

  SoundController_BT1();
};
