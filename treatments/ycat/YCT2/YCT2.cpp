/*
 * Sets up the cold treatment's document class: its curtain frames, its music track, and factories
 * that make a new sound controller or scene per call.
 */
#include "treatments/ycat/YCT2/YCT2.hpp"

#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

YCT2::YCT2() {
  curtainClosingFrame = 3;
  curtainOpeningFrame = 9;
}

std::shared_ptr<SoundControllerBase> YCT2::makeSoundController() {
  return std::make_shared<SoundController_YCT2>();
}

std::shared_ptr<TreatmentStep> YCT2::makeStep() { return rt::make<Step_YCT2>(); }

int YCT2::musicId() const { return SoundController_YCT2::MUSIC_INGAME1; }
