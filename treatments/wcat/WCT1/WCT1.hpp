#pragma once
// The burns treatment's document class (module key "wcattreatment1"): the framework's treatment
// module with this treatment's sounds and scene.

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"

class WCT1 : public TreatmentModuleOf<WCT1> {
 public:
  WCT1();

  std::shared_ptr<SoundControllerBase> makeSoundController() override;
  std::shared_ptr<TreatmentStep> makeStep() override;
  int musicId() const override;
};
