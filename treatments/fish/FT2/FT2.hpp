#pragma once
// The goldfish's bones-and-cut treatment's document class (module key "fishtreatment2"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class FT2 : public TreatmentModuleOf<FT2, SoundController_FT2, Step_FT2> {};
