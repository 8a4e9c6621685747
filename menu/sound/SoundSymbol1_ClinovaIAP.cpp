#include "menu/sound/SoundSymbol1_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/MenuSound.hpp"

SoundSymbol1_ClinovaIAP::SoundSymbol1_ClinovaIAP() : SoundSwitch_ClinovaIAP("s3", "s4", "Sounds") {
  showState();
}

bool SoundSymbol1_ClinovaIAP::isOff() const { return ClinovaIAP::soundOff; }

void SoundSymbol1_ClinovaIAP::turn(bool off) {
  if (auto* s = menuSounds())
    s->setSoundVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  ClinovaIAP::soundOff = off;
}
