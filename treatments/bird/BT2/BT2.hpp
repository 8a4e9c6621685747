#pragma once
// The second budgie treatment's document class (module key "birdtreatment2"): the framework's
// treatment module with this treatment's sounds and scene.

#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class BT2 : public TreatmentModuleOf<BT2, SoundController_BT2, Step_BT2> {};
