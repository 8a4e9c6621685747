#include "menu/sound/SoundSymbol_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

SoundSymbol_ClinovaIAP::SoundSymbol_ClinovaIAP() : SoundSwitch_ClinovaIAP("s1", "s2", "Music") {
  showState();
}

bool SoundSymbol_ClinovaIAP::isOff() const { return ClinovaIAP::statics.musicOff; }

void SoundSymbol_ClinovaIAP::turn(bool off) { Sounds::setMusicOff(off); }
