#pragma once
// The turtle's shell-and-bones treatment's document class (module key "turtletreatment1"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

class TT1 : public TreatmentModuleOf<TT1, SoundController_TT1, Step_TT1> {};
