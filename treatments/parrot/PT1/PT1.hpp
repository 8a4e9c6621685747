#pragma once
// The parrot's heart-and-blood treatment's document class (module key "parrottreatment1"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

class PT1 : public TreatmentModuleOf<PT1, SoundController_PT1, Step_PT1> {};
