#pragma once
// The fish-bone treatment's document class (module key "ycattreatment1"): the framework's
// treatment module with this treatment's sounds and scene. It alone of the treatments builds
// the store-link handler when it is made, which rebuilds the store-link catalogue.

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"

class URLHandler;

class YCT1 : public TreatmentModuleOf<YCT1> {
 public:
  YCT1();
  ~YCT1() override;

  std::shared_ptr<SoundControllerBase> makeSoundController() override;
  std::shared_ptr<TreatmentStep> makeStep() override;
  int musicId() const override;

 private:
  std::unique_ptr<URLHandler> urlHandler_;
};
