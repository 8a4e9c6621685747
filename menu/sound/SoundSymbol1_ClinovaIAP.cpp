#include "menu/sound/SoundSymbol1_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

SoundSymbol1_ClinovaIAP::SoundSymbol1_ClinovaIAP() : SoundSwitch_ClinovaIAP("s3", "s4", "Sounds") {
  showState();
}

bool SoundSymbol1_ClinovaIAP::isOff() const { return ClinovaIAP::statics.soundOff; }

void SoundSymbol1_ClinovaIAP::turn(bool off) { Sounds::setSoundOff(off); }
