/*
 * Gives each sound of the treatment a fixed number, which the controller's tables and the scene's
 * cue words both refer to.
 */
#pragma once
// The second parrot treatment's sounds: one music and 32 effects, ids dense from 0 in the order
// of the table. The saline's SOUND_SALINE comes after the end jingle, SOUND_LEVELUP.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_PT2 : public SoundControllerBase {
 public:
  // Music and effects are numbered separately: this id and SOUND_CLICK are both 0, so an id means
  // something only together with its kind.
  static constexpr int MUSIC_INGAME1 = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_DROP = 1;
  static constexpr int SOUND_STAR = 2;
  static constexpr int SOUND_POPUP = 3;
  static constexpr int SOUND_HIGHLIGHT = 4;
  static constexpr int SOUND_WRITE = 5;
  static constexpr int SOUND_LAUGH = 6;
  static constexpr int SOUND_SCREAM = 7;
  static constexpr int SOUND_INJECTION = 8;
  static constexpr int SOUND_BANDAGE = 9;
  static constexpr int SOUND_SPRAY = 10;
  static constexpr int SOUND_PARROTSPRAY = 11;
  static constexpr int SOUND_ICE = 12;
  static constexpr int SOUND_EAT = 13;
  static constexpr int SOUND_HURT = 14;
  static constexpr int SOUND_FOUND = 15;
  static constexpr int SOUND_SQUEAK = 16;
  static constexpr int SOUND_REMOVEBANDAGE = 17;
  static constexpr int SOUND_TOLLYST1 = 18;
  static constexpr int SOUND_TOLLYST2 = 19;
  static constexpr int SOUND_TOLLYST3 = 20;
  static constexpr int SOUND_SMILY = 21;
  static constexpr int SOUND_SELECT = 22;
  static constexpr int SOUND_TOLLYS1 = 23;
  static constexpr int SOUND_TOLLYS2 = 24;
  static constexpr int SOUND_TOLLYH1 = 25;
  static constexpr int SOUND_TOLLYH2 = 26;
  static constexpr int SOUND_TOLLYH3 = 27;
  static constexpr int SOUND_TOLLYP1 = 28;
  // Ids follow the table's order, not the names: SOUND_TOLLYS3 is 29 although SOUND_TOLLYS1 and
  // SOUND_TOLLYS2 are 23 and 24.
  static constexpr int SOUND_TOLLYS3 = 29;
  static constexpr int SOUND_LEVELUP = 30;
  static constexpr int SOUND_SALINE = 31;
  // One more than the last id. A new effect takes 32, raises this to 33 and needs its row in
  // kSounds, or the static_assert there stops the build.
  static constexpr int SOUND_COUNT = 32;

  SoundController_PT2();
};
