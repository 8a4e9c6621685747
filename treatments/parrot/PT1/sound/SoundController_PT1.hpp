/*
 * Gives the treatment's sounds their numbers, which index nothing by themselves but tie callers to
 * the rows of the tables in the source file.
 */
#pragma once
// The first parrot treatment's sounds: one music and 36 effects, ids dense from 0 in the order of
// the table. The blood bag's SOUND_SALINE comes after the end jingle, SOUND_LEVELUP.

#include "shell/sound/SoundControllerBase.hpp"

// Music and effects are numbered apart: MUSIC_INGAME1 and SOUND_CLICK are both 0, so an id means
// nothing without knowing which kind is asked for.
class SoundController_PT1 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_LAUGH = 6;
  static constexpr int SOUND_SCREAM = 7;
  static constexpr int SOUND_FASTBEAT = 8;
  static constexpr int SOUND_SLOWBEAT = 9;
  // Loops, as do SLOWBEAT, INJECTION and SCISSOR: whoever starts one has to see to its end.
  static constexpr int SOUND_MONITER = 10;
  static constexpr int SOUND_SHOCK = 11;
  static constexpr int SOUND_ICE = 12;
  static constexpr int SOUND_INJECTION = 13;
  static constexpr int SOUND_CREAM = 14;
  static constexpr int SOUND_SCRATCH = 15;
  static constexpr int SOUND_FOUND = 16;
  static constexpr int SOUND_BANDAGE = 17;
  static constexpr int SOUND_SHOCKMACHINE = 18;
  static constexpr int SOUND_POUR = 19;
  static constexpr int SOUND_SQUEAK = 20;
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
  static constexpr int SOUND_SCISSOR = 33;
  static constexpr int SOUND_LEVELUP = 34;
  static constexpr int SOUND_SALINE = 35;
  // One past the last id. A new effect takes 36, raises this to 37 and adds its row to the table,
  // or the static_assert there fails.
  static constexpr int SOUND_COUNT = 36;

  SoundController_PT1();
};
