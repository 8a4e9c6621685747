#pragma once
// The parrot's wing-and-wounds treatment's document class (module key "parrottreatment2"): the
// framework's treatment module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

class PT2 : public TreatmentModuleOf<PT2, SoundController_PT2, Step_PT2> {};
