/*
 * Sets the treatment's curtain frames, makes a new sound controller and a new scene at each
 * request, and names the music to play.
 */
#include "treatments/rabbit/RT2/RT2.hpp"

#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/sound/SoundController_RT2.hpp"

RT2::RT2() {
  curtainClosingFrame = 3;
  curtainOpeningFrame = 6;
}

std::shared_ptr<SoundControllerBase> RT2::makeSoundController() {
  return std::make_shared<SoundController_RT2>();
}

std::shared_ptr<TreatmentStep> RT2::makeStep() { return rt::make<Step_RT2>(); }

int RT2::musicId() const { return SoundController_RT2::MUSIC_INGAME1; }
