#include "menu/sound/SoundController_ClinovaIAP.hpp"

#include <algorithm>

namespace {
using S = SoundController_ClinovaIAP;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_WELCOME, "WelcomeSound_ClinovaIAP", 0.3, true},
};

constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_ClinovaIAP", 1},
    {S::SOUND_AMBULANCE, "Ambulance_ClinovaIAP", 0.3},
    {S::SOUND_HI, "HiSound_ClinovaIAP", 0.5},
    {S::SOUND_LAUGH, "LaughSound_ClinovaIAP", 1},
    {S::SOUND_APPEAR1, "Appear1_ClinovaIAP", 2},
    {S::SOUND_APPEAR2, "Appear2_ClinovaIAP", 2},
    {S::SOUND_APPEAR3, "Appear3_ClinovaIAP", 2},
    {S::SOUND_APPEAR4, "Appear4_ClinovaIAP", 2},
    {S::SOUND_BGAPPEAR, "BgAppear_ClinovaIAP", 3},
    {S::SOUND_WELCOMEDOCTOR, "WelcomeDoctor_ClinovaIAP", 1},
};
}  // namespace

SoundController_ClinovaIAP::SoundController_ClinovaIAP() : SoundControllerBase(kMusics, kSounds) {}

void SoundController_ClinovaIAP::setSoundVolume(int v) {
  v = std::max(v, 0);
  _soundTransform.volume = v / 100.0;
  for (int id = 0; id < int(sounds.size()); ++id) {
    if (CustomSound* s = soundAt(id))
      s->setVolume(id == SOUND_AMBULANCE ? v * sirenLevel_ / 100.0 : v);
  }
}

void SoundController_ClinovaIAP::startSiren() {
  sirenLevel_ = 100;
  playSound(SOUND_AMBULANCE);
}

void SoundController_ClinovaIAP::setSirenLevel(int level) {
  sirenLevel_ = std::clamp(level, 0, 100);
  // The effects volume (0..1) times the level (0..100) is the 0..100 scale setVolume takes.
  if (CustomSound* siren = soundAt(SOUND_AMBULANCE))
    siren->setVolume(_soundTransform.volume * sirenLevel_);
}
