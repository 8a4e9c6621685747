/*
 * Describes the menu's music and effects as two tables of rows, which the constructor hands to the
 * base controller.
 */
#include "menu/sound/SoundController_ClinovaIAP.hpp"

namespace {
using S = SoundController_ClinovaIAP;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_WELCOME, "WelcomeSound_ClinovaIAP", 0.3, true},
};

// The rows stand in the order of their ids, 0 to 9, one for each effect constant.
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

void SoundController_ClinovaIAP::startSiren() {
  // Set before playing: a siren whose envelope had brought it down to 20 would otherwise start
  // again at 20.
  setSoundLevel(SOUND_AMBULANCE, 100);
  playSound(SOUND_AMBULANCE);
}
