#include "hub/transitions/lift_00_anime_979.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/HubSound.hpp"
#include "hub/transitions/LiftPose.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
using Sounds = SoundController_GamePlay;

}  // namespace

lift::lift() { place<LiftPose>("intolly"); }

lift_00_anime_979::lift_00_anime_979() {
  using namespace art;
  stop();
  frames(BOTTOM);
  label(LIFT_RETURN, "liftreturn");
  place("shaft", rt::Look::rect({250, 0, 300, 480}, 0xB0BEC5));
  // The cabin with Tolly and the pet rises out of sight and comes down again.
  place("cabin", rt::Look::rect({-110, -150, 220, 300}, 0xECEFF1, "Lift"))
      .at(1, {400, 300})
      .at(6, {400, 300})
      .at(TOP, {400, -200})
      .at(LIFT_RETURN, {400, -200})
      .at(25, {400, 300});
  place<lift>("lifttolly")
      .at(1, {400, 320})
      .at(6, {400, 320})
      .at(TOP, {400, -180})
      .at(LIFT_RETURN, {400, -180})
      .at(25, {400, 320});
  action(2, [] { hub::playSound(Sounds::SOUND_DOOR); });
  action(6, [] { hub::playSound(Sounds::SOUND_LIFT); });
  action(TOP, [this] {
    stop();
    if (auto* screen = ownerAs<LiftScreen_GamePlay>(1)) {
      hub::stopSound(Sounds::SOUND_LIFT);
      screen->afterLiftReach();
    }
  });
  action(17, [] { hub::playSound(Sounds::SOUND_LIFT); });
  action(25, [] {
    hub::stopSound(Sounds::SOUND_LIFT);
    hub::playSound(Sounds::SOUND_DOOR);
  });
  action(BOTTOM, [this] {
    stop();
    if (auto* screen = ownerAs<LiftScreen_GamePlay>(1)) {
      hub::stopSound(Sounds::SOUND_DOOR);
      screen->afterLiftReturn();
    }
  });
}
