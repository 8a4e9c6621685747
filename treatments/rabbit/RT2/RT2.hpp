#pragma once
// The teeth treatment's document class (module key "rabbittreatment2"): the framework's
// treatment module with this treatment's sounds and scene.

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"

class RT2 : public TreatmentModuleOf<RT2> {
 public:
  RT2();

  std::shared_ptr<SoundControllerBase> makeSoundController() override;
  std::shared_ptr<TreatmentStep> makeStep() override;
  int musicId() const override;
};
