#pragma once
// The title menu's sounds: one music and ten effects.
//
// The ambulance's siren has a level of its own (0..100) on top of the effects volume: the
// siren's envelope sets that level, never the live channel's volume directly, so the siren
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

  // Every effect at v (0..100, below 0 counts as 0); the siren at v scaled by its level.
  // Keeps the siren's level on top of the effects volume.
  void setSoundVolume(int v) override;

  // Starts the siren from its beginning at its full level.
  void startSiren();
  // The siren's envelope: level 0..100 of the effects volume, applied to a sounding siren at once.
  void setSirenLevel(int level);
  int sirenLevel() const { return sirenLevel_; }

 private:
  int sirenLevel_ = 100;
};
