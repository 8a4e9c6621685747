#pragma once
// The dog's wounds-germs-and-dinner treatment's document class (module key "dogtreatment1"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class DT1 : public TreatmentModuleOf<DT1, SoundController_DT1, Step_DT1> {};
