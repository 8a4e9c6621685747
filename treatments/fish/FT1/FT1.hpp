#pragma once
// The goldfish's water-and-heart treatment's document class (module key "fishtreatment1"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class FT1 : public TreatmentModuleOf<FT1, SoundController_FT1, Step_FT1> {};
