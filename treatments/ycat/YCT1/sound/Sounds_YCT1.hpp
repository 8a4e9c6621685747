#pragma once
// The treatment's sounds played straight on its class-wide controller, for the calls that are
// not cue words (they sound even once the treatment is over); the ids are the table's own.

#include "shell/kit/ModuleSounds.hpp"
#include "treatments/ycat/YCT1/YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

using Sounds_YCT1 = ModuleSounds<YCT1>;
