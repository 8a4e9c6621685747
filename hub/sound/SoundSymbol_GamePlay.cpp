/*
 * Both switches are the same base at one size; each passes its own labels, the hub's static off
 * flag and the setter that goes with that flag.
 */
#include "hub/sound/SoundSymbol_GamePlay.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;
constexpr SoundSwitch::Size BUTTON{150, 40, 17};
}  // namespace

SoundSymbol_GamePlay::SoundSymbol_GamePlay()
    : SoundSwitch("s1", "s2", "Music", BUTTON, GamePlay::statics.musicOff, &Sounds::setMusicOff) {}

SoundSymbol1_GamePlay::SoundSymbol1_GamePlay()
    : SoundSwitch("s3", "s4", "Sound", BUTTON, GamePlay::statics.soundOff, &Sounds::setSoundOff) {}
