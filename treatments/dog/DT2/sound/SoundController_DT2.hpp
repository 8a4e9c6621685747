/*
 * Names the sound ids that the cue table, the dog's poses and the controller's own tables share,
 * so callers ask for a sound by constant and not by its name. Adding an effect takes an id here, a
 * row in the source file's table and a higher SOUND_COUNT, together.
 */
#pragma once
// The second dog treatment's sounds: one music and 50 effects, ids dense from 0 in the order of
// the table; the twelve music toys' tunes (SOUND_HEADPHONE and SOUND_TAPE to SOUND_PANFLUTE) loop.

#include "shell/sound/SoundControllerBase.hpp"

// Declares only ids and a constructor; whatever plays or stops a sound comes from the base class.
class SoundController_DT2 : public SoundControllerBase {
 public:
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
  static constexpr int SOUND_MISS = 10;
  static constexpr int SOUND_WATERSUCK = 11;
  static constexpr int SOUND_CREAMDROP = 12;
  static constexpr int SOUND_SCREAM = 13;
  // Has no row in cues_dt2::table, so no cue word reaches it and it is asked for by id.
  static constexpr int SOUND_STAMP = 14;
  static constexpr int SOUND_GERM1 = 15;
  static constexpr int SOUND_GERM2 = 16;
  static constexpr int SOUND_GERM3 = 17;
  static constexpr int SOUND_GERM4 = 18;
  static constexpr int SOUND_INJGERM = 19;
  static constexpr int SOUND_WAXMACHINE = 20;
  static constexpr int SOUND_ITCHINGEXP = 21;
  // Loops until stopped; Mc_Dogear_6 ends it on entering any pose but the tongue one.
  static constexpr int SOUND_TONGUEEXP = 22;
  // The one toy tune outside the run from 37 to 47, so a range test for toy tunes would miss it.
  static constexpr int SOUND_HEADPHONE = 23;
  static constexpr int SOUND_POUR = 24;
  static constexpr int SOUND_TOLLYST1 = 25;
  static constexpr int SOUND_TOLLYST2 = 26;
  static constexpr int SOUND_TOLLYST3 = 27;
  static constexpr int SOUND_SMILY = 28;
  static constexpr int SOUND_SELECT = 29;
  static constexpr int SOUND_TOLLYS1 = 30;
  static constexpr int SOUND_TOLLYS2 = 31;
  static constexpr int SOUND_TOLLYH1 = 32;
  static constexpr int SOUND_TOLLYH2 = 33;
  static constexpr int SOUND_TOLLYH3 = 34;
  static constexpr int SOUND_TOLLYP1 = 35;
  static constexpr int SOUND_WHOOPS = 36;
  static constexpr int SOUND_TAPE = 37;
  static constexpr int SOUND_RATTLE = 38;
  static constexpr int SOUND_DOLL = 39;
  static constexpr int SOUND_GUITAR = 40;
  static constexpr int SOUND_PIANO = 41;
  static constexpr int SOUND_DRUM = 42;
  static constexpr int SOUND_TRUMPET = 43;
  static constexpr int SOUND_XYLOPHONE = 44;
  static constexpr int SOUND_FLUTE = 45;
  static constexpr int SOUND_VIOLNE = 46;
  static constexpr int SOUND_PANFLUTE = 47;
  // Plays once through, yet the dog's poses on frames 1, 8, 9 and 10 still cut it short.
  static constexpr int SOUND_LAUGH = 48;
  static constexpr int SOUND_LEVELUP = 49;
  // One more than the last id, 49 + 1; the build fails if the effects table has another number of
  // rows.
  static constexpr int SOUND_COUNT = 50;

  SoundController_DT2();
};
