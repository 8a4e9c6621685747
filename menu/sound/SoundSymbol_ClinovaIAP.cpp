/*
 * Sets up the same shared switch as the effects one, but with the music's names, state and setter.
 */
#include "menu/sound/SoundSymbol_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/kit/ModuleSounds.hpp"

SoundSymbol_ClinovaIAP::SoundSymbol_ClinovaIAP()
    : SoundSwitch("s1", "s2", "Music", {210, 42, 18}, ClinovaIAP::statics.musicOff,
                  &ModuleSounds<ClinovaIAP>::setMusicOff) {}
