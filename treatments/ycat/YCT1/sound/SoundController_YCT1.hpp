/*
 * Defines the numbers by which the treatment asks for its sounds. The class adds to its base these
 * constants and a constructor that supplies the matching tables. Cue words and direct calls both
 * use the constants, so an id and its table row have to change together.
 */
#pragma once
// The fish-bone treatment's sounds: one music and 36 effects. Ids are dense from 0 in the
// order of the table; the two star voices are numbered two-hearts first (30), then one heart (31).

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_YCT1 : public SoundControllerBase {
 public:
  // Musics are numbered apart from effects: 0 is this music but also SOUND_CATPOS, so an id has
  // meaning only with the kind of call it is passed to.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CATPOS = 0;
  static constexpr int SOUND_SCAN = 1;
  static constexpr int SOUND_BONEFOUND = 2;
  static constexpr int SOUND_ULTRA = 3;
  static constexpr int SOUND_PUSHBONE = 4;
  static constexpr int SOUND_CATNEG1 = 5;
  static constexpr int SOUND_CATNEG2 = 6;
  static constexpr int SOUND_VOMIT = 7;
  static constexpr int SOUND_CLICK = 8;
  static constexpr int SOUND_DROP = 9;
  static constexpr int SOUND_STAR = 10;
  static constexpr int SOUND_POPUP = 11;
  static constexpr int SOUND_POUR = 12;
  static constexpr int SOUND_HIGHLIGHT = 13;
  static constexpr int SOUND_CATMASSAGE = 14;
  static constexpr int SOUND_MISS = 15;
  static constexpr int SOUND_SIP = 16;
  static constexpr int SOUND_CATLAUGH = 17;
  static constexpr int SOUND_SYRUP = 18;
  static constexpr int SOUND_THRON = 19;
  static constexpr int SOUND_REMOVEBONE = 20;
  static constexpr int SOUND_BUBBLE = 21;
  static constexpr int SOUND_OBJECTSHAKE = 22;
  static constexpr int SOUND_SMILY = 23;
  static constexpr int SOUND_TOLLYS1 = 24;
  static constexpr int SOUND_TOLLYS2 = 25;
  static constexpr int SOUND_TOLLYS3 = 26;
  static constexpr int SOUND_TOLLYH1 = 27;
  static constexpr int SOUND_TOLLYH2 = 28;
  static constexpr int SOUND_TOLLYH3 = 29;
  static constexpr int SOUND_TOLLYST2 = 30;
  static constexpr int SOUND_TOLLYST1 = 31;
  static constexpr int SOUND_TOLLYP1 = 32;
  static constexpr int SOUND_WHOOPS = 33;
  static constexpr int SOUND_EAT = 34;
  static constexpr int SOUND_LEVELUP = 35;
  // One past the last id, 35, and not a sound itself. An effect added at the end takes 36, raises
  // this to 37 and needs its row in kSounds, or the static_assert there fails.
  static constexpr int SOUND_COUNT = 36;

  SoundController_YCT1();
};
