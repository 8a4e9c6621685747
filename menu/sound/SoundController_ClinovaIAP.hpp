#pragma once
// The title menu's sounds: one music and ten effects.
//
// The ambulance's siren has a level of its own on top of the effects volume (its row's level):
// the siren's envelope sets that level, never the live channel's volume directly, so the siren
// stays silent with effects switched off or while the menu is paused, like every other effect.

#include "shell/sound/SoundControllerBase.hpp"

class SoundController_ClinovaIAP : public SoundControllerBase {
 public:
  static constexpr int MUSIC_WELCOME = 0;

  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_AMBULANCE = 1;
  static constexpr int SOUND_HI = 2;
  static constexpr int SOUND_LAUGH = 3;
  static constexpr int SOUND_APPEAR1 = 4;
  static constexpr int SOUND_APPEAR2 = 5;
  static constexpr int SOUND_APPEAR3 = 6;
  static constexpr int SOUND_APPEAR4 = 7;
  static constexpr int SOUND_BGAPPEAR = 8;
  static constexpr int SOUND_WELCOMEDOCTOR = 9;

  SoundController_ClinovaIAP();

  // Starts the siren from its beginning at its full level.
  void startSiren();
  // The siren's envelope: its row's level, 0..100 of the effects volume.
  void setSirenLevel(int level) { setSoundLevel(SOUND_AMBULANCE, level); }
  int sirenLevel() const { return soundLevel(SOUND_AMBULANCE); }
};
