#pragma once
// The burns treatment's sounds: one music and 37 effects, ids dense from 0 in the order of the
// table. The scissors' cut is the hub's own scissor sound, made here by its class name and
// looped while the bandage is cut.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_WCT1 : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_TOWEL = 6;
  static constexpr int SOUND_CATPOS = 7;
  static constexpr int SOUND_CATNEG1 = 8;
  static constexpr int SOUND_CATNEG2 = 9;
  static constexpr int SOUND_INJECTION = 10;
  static constexpr int SOUND_BANDAGE = 11;
  static constexpr int SOUND_SCAN = 12;
  static constexpr int SOUND_FOUND = 13;
  static constexpr int SOUND_CATSCREAM = 14;
  static constexpr int SOUND_FAN = 15;
  static constexpr int SOUND_CATLAUGH = 16;
  static constexpr int SOUND_MONITER = 17;
  static constexpr int SOUND_FASTBEAT = 18;
  static constexpr int SOUND_SLOWBEAT = 19;
  static constexpr int SOUND_CATHURT = 20;
  static constexpr int SOUND_STAMP = 21;
  static constexpr int SOUND_CATSOB = 22;
  static constexpr int SOUND_TOLLYST1 = 23;
  static constexpr int SOUND_TOLLYST2 = 24;
  static constexpr int SOUND_TOLLYST3 = 25;
  static constexpr int SOUND_SMILY = 26;
  static constexpr int SOUND_SELECT = 27;
  static constexpr int SOUND_TOLLYS1 = 28;
  static constexpr int SOUND_TOLLYS2 = 29;
  static constexpr int SOUND_TOLLYH1 = 30;
  static constexpr int SOUND_TOLLYH2 = 31;
  static constexpr int SOUND_TOLLYH3 = 32;
  static constexpr int SOUND_TOLLYP1 = 33;
  static constexpr int SOUND_TOLLYS3 = 34;
  static constexpr int SOUND_SCISSOR = 35;
  static constexpr int SOUND_LEVELUP = 36;
  static constexpr int SOUND_COUNT = 37;

  SoundController_WCT1();
};
