#include "treatments/ycat/YCT1/YCT1.hpp"

#include "GameURL/URLHandler.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

YCT1::YCT1() : urlHandler_(std::make_unique<URLHandler>()) {
  curtainClosingFrame = 3;
  curtainOpeningFrame = 8;
}

YCT1::~YCT1() = default;

std::shared_ptr<SoundControllerBase> YCT1::makeSoundController() {
  return std::make_shared<SoundController_YCT1>();
}

std::shared_ptr<TreatmentStep> YCT1::makeStep() { return rt::make<Step_YCT1>(); }

int YCT1::musicId() const { return SoundController_YCT1::MUSIC_INGAME1; }
