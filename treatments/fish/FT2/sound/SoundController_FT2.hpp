/*
 * Gives the names by which the cue table and the scene's props ask for a sound, so that they need
 * not know the sound names in the source file. Music and effects are numbered apart: MUSIC_INGAME1
 * and SOUND_CLICK are both 0, so an id means something only together with its kind.
 */
#pragma once
// The second goldfish treatment's sounds: one music and 27 effects, ids dense from 0 in the order
// of the table. Two coaxing voices only; the end jingle comes last.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_FT2 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_SCAN = 6;
  static constexpr int SOUND_BONE = 7;
  static constexpr int SOUND_BANDAGE = 8;
  static constexpr int SOUND_REMOVEBANDAGE = 9;
  static constexpr int SOUND_FISHJUMP = 10;
  static constexpr int SOUND_HURT = 11;
  static constexpr int SOUND_STAMP = 12;
  static constexpr int SOUND_FOODDROP = 13;
  static constexpr int SOUND_FOUND = 14;
  static constexpr int SOUND_TOLLYST1 = 15;
  static constexpr int SOUND_TOLLYST2 = 16;
  static constexpr int SOUND_TOLLYST3 = 17;
  static constexpr int SOUND_SMILY = 18;
  static constexpr int SOUND_SELECT = 19;
  static constexpr int SOUND_TOLLYS1 = 20;
  static constexpr int SOUND_TOLLYS2 = 21;
  static constexpr int SOUND_TOLLYH1 = 22;
  static constexpr int SOUND_TOLLYH2 = 23;
  static constexpr int SOUND_TOLLYH3 = 24;
  static constexpr int SOUND_TOLLYP1 = 25;
  static constexpr int SOUND_LEVELUP = 26;
  // One past the last id, 26 + 1. A new effect needs its constant, a higher count and a row in
  // kSounds; with the count and the rows out of step the build stops.
  static constexpr int SOUND_COUNT = 27;

  SoundController_FT2();
};
