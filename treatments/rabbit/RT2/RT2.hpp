#pragma once
// The teeth treatment's document class (module key "rabbittreatment2"): the framework's treatment
// module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

class RT2 : public TreatmentModuleOf<RT2, SoundController_RT2, Step_RT2> {};
