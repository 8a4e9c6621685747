#pragma once
// The dusty rabbit's document class (module key "rabbittreatment1"): the framework's treatment
// module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

class RT1 : public TreatmentModuleOf<RT1, SoundController_RT1, Step_RT1> {};
