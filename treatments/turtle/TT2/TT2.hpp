#pragma once
// The turtle's thorns-glass-and-stitches treatment's document class (module key
// "turtletreatment2"): the framework's treatment module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"
#include "treatments/turtle/TT2/sound/SoundController_TT2.hpp"

class TT2 : public TreatmentModuleOf<TT2, SoundController_TT2, Step_TT2> {};
