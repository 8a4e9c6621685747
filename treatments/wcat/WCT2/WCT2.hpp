#pragma once
// The paws treatment's document class (module key "wcattreatment2"): the framework's treatment
// module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

class WCT2 : public TreatmentModuleOf<WCT2, SoundController_WCT2, Step_WCT2> {};
