#pragma once
// The cold treatment's document class (module key "ycattreatment2"): the framework's treatment
// module with this treatment's sounds and scene.

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

class YCT2 : public TreatmentModuleOf<YCT2, SoundController_YCT2, Step_YCT2> {};
