/*
 * Gives the shared switch its button names, caption, measures, and the effects' state and setter;
 * all behaviour comes from the base class.
 */
#include "menu/sound/SoundSymbol1_ClinovaIAP.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/kit/ModuleSounds.hpp"

SoundSymbol1_ClinovaIAP::SoundSymbol1_ClinovaIAP()
    : SoundSwitch("s3", "s4", "Sounds", {210, 42, 18}, ClinovaIAP::statics.soundOff,
                  &ModuleSounds<ClinovaIAP>::setSoundOff) {}
