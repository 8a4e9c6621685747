#pragma once
// The fish-bone treatment's document class (module key "ycattreatment1"): the framework's
// treatment module with this treatment's sounds and scene. It alone of the treatments builds
// the store-link handler when it is made, which rebuilds the store-link catalogue.

#include <memory>

#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

class URLHandler;

class YCT1 : public TreatmentModuleOf<YCT1, SoundController_YCT1, Step_YCT1> {
 public:
  YCT1();
  ~YCT1() override;

 private:
  std::unique_ptr<URLHandler> urlHandler_;
};
