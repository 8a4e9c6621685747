#pragma once
// The budgie's stomach-ache treatment's document class (module key "birdtreatment1"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"
#include "treatments/framework/TreatmentModule.hpp"

class BT1 : public TreatmentModuleOf<BT1, SoundController_BT1, Step_BT1> {};
