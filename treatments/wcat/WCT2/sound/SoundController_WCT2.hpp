#pragma once
// The paws treatment's sounds: one music and 35 effect slots, ids dense from 0 in the order of
// the table. Slot 6 (the towel) has no sound in this treatment: playing or stopping it does
// nothing.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_WCT2 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_TOWEL = 6;  // empty
  static constexpr int SOUND_CATPOS = 7;
  static constexpr int SOUND_CATNEG1 = 8;
  static constexpr int SOUND_CATNEG2 = 9;
  static constexpr int SOUND_INJECTION = 10;
  static constexpr int SOUND_BANDAGE = 11;
  static constexpr int SOUND_REMOVE = 12;
  static constexpr int SOUND_STICHES = 13;
  static constexpr int SOUND_CATLAUGH = 14;
  static constexpr int SOUND_CATSCREAM = 15;
  static constexpr int SOUND_CATHURT = 16;
  static constexpr int SOUND_ICE = 17;
  static constexpr int SOUND_THORN = 18;
  static constexpr int SOUND_EAT = 19;
  static constexpr int SOUND_CREAMHURT = 20;
  static constexpr int SOUND_STAMP = 21;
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
  static constexpr int SOUND_COUNT = 35;

  SoundController_WCT2();
};
