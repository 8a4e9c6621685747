#pragma once
// The cold treatment's document class (module key "ycattreatment2"): the framework's treatment
// module with this treatment's sounds and scene.

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"

class YCT2 : public TreatmentModuleOf<YCT2> {
 public:
  YCT2();

  std::shared_ptr<SoundControllerBase> makeSoundController() override;
  std::shared_ptr<TreatmentStep> makeStep() override;
  int musicId() const override;
};
