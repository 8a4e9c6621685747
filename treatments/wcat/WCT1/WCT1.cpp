/*
 * Sets the curtain's closing and opening frames and gives the treatment its sound controller, its
 * scene step and the id of its music.
 */
#include "treatments/wcat/WCT1/WCT1.hpp"

#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

WCT1::WCT1() {
  curtainClosingFrame = 3;
  curtainOpeningFrame = 10;
}

std::shared_ptr<SoundControllerBase> WCT1::makeSoundController() {
  return std::make_shared<SoundController_WCT1>();
}

std::shared_ptr<TreatmentStep> WCT1::makeStep() { return rt::make<Step_WCT1>(); }

int WCT1::musicId() const { return SoundController_WCT1::MUSIC_INGAME1; }
