/*
 * Gives the scene and its clips fixed numbers for the treatment's sounds, to pass to calls such as
 * stopSound, and a constructor that loads the matching tables.
 */
#pragma once
// The first goldfish treatment's sounds: one music and 29 effects, ids dense from 0 in the order
// of the table.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_FT1 : public SoundControllerBase {
 public:
  // Music has a numbering of its own, so 0 here and 0 for SOUND_CLICK do not clash.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_JUMP = 6;
  static constexpr int SOUND_WATERSUCK = 7;
  static constexpr int SOUND_MONITER = 8;
  static constexpr int SOUND_SHOCK = 9;
  static constexpr int SOUND_CREAMDROP = 10;
  static constexpr int SOUND_STAMP = 11;
  static constexpr int SOUND_BALL = 12;
  static constexpr int SOUND_BUBBLE = 13;
  static constexpr int SOUND_HEARTBEAT = 14;
  static constexpr int SOUND_AIRPUMP = 15;
  static constexpr int SOUND_SHOCKMACHINE = 16;
  static constexpr int SOUND_TOLLYST1 = 17;
  static constexpr int SOUND_TOLLYST2 = 18;
  static constexpr int SOUND_TOLLYST3 = 19;
  static constexpr int SOUND_SMILY = 20;
  static constexpr int SOUND_SELECT = 21;
  static constexpr int SOUND_TOLLYS1 = 22;
  static constexpr int SOUND_TOLLYS2 = 23;
  static constexpr int SOUND_TOLLYH1 = 24;
  static constexpr int SOUND_TOLLYH2 = 25;
  static constexpr int SOUND_TOLLYH3 = 26;
  static constexpr int SOUND_TOLLYP1 = 27;
  static constexpr int SOUND_LEVELUP = 28;
  // One more than the last id: 28 + 1. A new effect takes 29, this becomes 30 and the table gets
  // its row at the end, or the build stops.
  static constexpr int SOUND_COUNT = 29;

  SoundController_FT1();
};
