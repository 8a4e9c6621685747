#pragma once
// The dog's ear treatment's document class (module key "dogtreatment2"): the framework's
// treatment module with this treatment's sounds and scene.

#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class DT2 : public TreatmentModuleOf<DT2, SoundController_DT2, Step_DT2> {};
