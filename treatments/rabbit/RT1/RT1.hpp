#pragma once
// The dusty rabbit's document class (module key "rabbittreatment1"): the framework's treatment
// module with this treatment's sounds, scene and curtain (closed at 3, open at 6).

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"

class RT1 : public TreatmentModuleOf<RT1> {
 public:
  static constexpr int CURTAIN_CLOSED = 3;
  static constexpr int CURTAIN_OPEN = 6;
  RT1();

  std::shared_ptr<SoundControllerBase> makeSoundController() override;
  std::shared_ptr<TreatmentStep> makeStep() override;
  int musicId() const override;
};
