/*
 * Supplies the module with the rabbit treatment's curtain frames, a new sound controller, a new
 * scene and the id of the music to play.
 */
#include "treatments/rabbit/RT1/RT1.hpp"

#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/sound/SoundController_RT1.hpp"

RT1::RT1() {
  curtainClosingFrame = CURTAIN_CLOSED;
  curtainOpeningFrame = CURTAIN_OPEN;
}

std::shared_ptr<SoundControllerBase> RT1::makeSoundController() {
  return std::make_shared<SoundController_RT1>();
}

std::shared_ptr<TreatmentStep> RT1::makeStep() { return rt::make<Step_RT1>(); }

int RT1::musicId() const { return SoundController_RT1::MUSIC_INGAME1; }
