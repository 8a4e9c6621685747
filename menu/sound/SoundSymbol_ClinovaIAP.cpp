#include "menu/sound/SoundSymbol_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/MenuSound.hpp"

SoundSymbol_ClinovaIAP::SoundSymbol_ClinovaIAP() : SoundSwitch_ClinovaIAP("s1", "s2", "Music") {
  showState();
}

bool SoundSymbol_ClinovaIAP::isOff() const { return ClinovaIAP::musicOff; }

void SoundSymbol_ClinovaIAP::turn(bool off) {
  if (auto* s = menuSounds())
    s->setMusicVolume(off ? SoundControllerBase::VOLUME_OFF : SoundControllerBase::VOLUME_ON);
  ClinovaIAP::musicOff = off;
}
