/*
 * Gives the treatment's music and effects the numbers by which other code asks for them. The class
 * adds only these ids and a constructor that passes its tables to the base.
 */
#pragma once
// The teeth treatment's sounds: one music and 33 effects, ids dense from 0 in the order of the
// table. Its two coaxing voices are SOUND_TOLLYS1 and SOUND_TOLLYS2.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_RT2 : public SoundControllerBase {
 public:
  // Music is numbered apart from the effects, so 0 stands for this music and also for
  // SOUND_INJECTION.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_INJECTION = 0;
  static constexpr int SOUND_STAR = 1;
  static constexpr int SOUND_DROP = 2;
  static constexpr int SOUND_GERM = 3;
  static constexpr int SOUND_RABBIT1 = 4;
  static constexpr int SOUND_RABBIT2 = 5;
  static constexpr int SOUND_RABBIT3 = 6;
  static constexpr int SOUND_MIXER = 7;
  static constexpr int SOUND_CLICK = 8;
  static constexpr int SOUND_BRUSH = 9;
  static constexpr int SOUND_SHOWER = 10;
  static constexpr int SOUND_REMOVECARROT = 11;
  static constexpr int SOUND_POPUP = 12;
  static constexpr int SOUND_HIGHLIGHT = 13;
  static constexpr int SOUND_POLISHER = 14;
  static constexpr int SOUND_RABBITINJECTION = 15;
  static constexpr int SOUND_RABBITLAUGH = 16;
  static constexpr int SOUND_WATERSUCK = 17;
  static constexpr int SOUND_RABBITNO = 18;
  static constexpr int SOUND_GERM1 = 19;
  static constexpr int SOUND_GERM2 = 20;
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
  // No cue word leads to this id, so it has to be asked for by number.
  static constexpr int SOUND_LEVELUP = 32;
  // One more than the last id: 32 + 1 = 33. A new effect takes 33, raises this to 34 and needs a
  // row at the end of kSounds, or the static_assert there stops the build.
  static constexpr int SOUND_COUNT = 33;

  SoundController_RT2();
};
