#pragma once
// The burns treatment's document class (module key "wcattreatment1"): the framework's treatment
// module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

class WCT1 : public TreatmentModuleOf<WCT1, SoundController_WCT1, Step_WCT1> {};
