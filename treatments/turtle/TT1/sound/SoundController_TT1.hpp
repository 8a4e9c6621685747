/*
 * Names the treatment's sounds as fixed integer ids, which the cue table, the sound table and the
 * clips share. The constructor passes the matching tables to the base class.
 */
#pragma once
// The first turtle treatment's sounds: one music and 35 effects, ids dense from 0 in the order of
// the table. The third coaxing voice, SOUND_TOLLYS3, comes after the exit question.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_TT1 : public SoundControllerBase {
 public:
  // Music and effects are numbered separately: this id and SOUND_CLICK are both 0, so a number
  // means nothing without its table.
  static constexpr int MUSIC_INGAME1 = 0;

  // The ids are written out by hand. Adding one at the end is simplest; one put in the middle
  // shifts the ids after it, and its table row must go to the same place.
  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_TOWEL = 6;
  static constexpr int SOUND_SCAN = 7;
  static constexpr int SOUND_BONE = 8;
  static constexpr int SOUND_BANDAGE = 9;
  static constexpr int SOUND_INJECTION = 10;
  static constexpr int SOUND_BRUSH = 11;
  static constexpr int SOUND_SCREAM = 12;
  static constexpr int SOUND_LEGSIN = 13;
  static constexpr int SOUND_LEGSOUT = 14;
  static constexpr int SOUND_TURTLEHAPPY = 15;
  static constexpr int SOUND_FOUND = 16;
  static constexpr int SOUND_FUNNY = 17;
  static constexpr int SOUND_POLISHSTAR = 18;
  static constexpr int SOUND_TURTLEPOLISH = 19;
  static constexpr int SOUND_REMOVEBANDAGE = 20;
  static constexpr int SOUND_TURTLENO = 21;
  static constexpr int SOUND_TOLLYST1 = 22;
  static constexpr int SOUND_TOLLYST2 = 23;
  static constexpr int SOUND_TOLLYST3 = 24;
  static constexpr int SOUND_SMILY = 25;
  static constexpr int SOUND_SELECT = 26;
  static constexpr int SOUND_TOLLYS1 = 27;
  static constexpr int SOUND_TOLLYS2 = 28;
  static constexpr int SOUND_TOLLYH1 = 29;
  static constexpr int SOUND_TOLLYH2 = 30;
  static constexpr int SOUND_TOLLYH3 = 31;
  static constexpr int SOUND_TOLLYP1 = 32;
  static constexpr int SOUND_TOLLYS3 = 33;
  static constexpr int SOUND_LEVELUP = 34;
  // One past the last id, 34 + 1. Raise it with each new effect, or the size check on the sound
  // table will not compile.
  static constexpr int SOUND_COUNT = 35;

  SoundController_TT1();
};
