/*
 * Times the lift ride: the cabin and Tolly rise to TOP, where the clip stops and tells the lift
 * screen, and from "liftreturn" they come down until it stops and reports again at BOTTOM. Nothing
 * here moves the clip on from TOP.
 */
#include "hub/transitions/lift_00_anime_979.hpp"

#include "heroine/poses/StillPoses.hpp"
#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;

}  // namespace

lift::lift() {
  mouseChildren = false;  // a ride: nothing on her answers a tap
  poseFrame<TY_Normalallpet_99>(1, "normal");
  setInitState();
}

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
  // These keys repeat the cabin's frames with y 20 greater (320 against 300, -180 against -200),
  // so she keeps her place inside it; change both sets together.
  place<lift>("lifttolly")
      .at(1, {400, 320})
      .at(6, {400, 320})
      .at(TOP, {400, -180})
      .at(LIFT_RETURN, {400, -180})
      .at(25, {400, 320});
  action(2, [] { Sounds::play(Sounds::SOUND_DOOR); });
  action(6, [] { Sounds::play(Sounds::SOUND_LIFT); });
  action(TOP, [this] {
    stop();
    if (auto* screen = ownerAs<LiftScreen_GamePlay>(1)) {
      Sounds::stop(Sounds::SOUND_LIFT);
      screen->afterLiftReach();
    }
  });
  // The ride sound was stopped at the top, so the way down has to start it again.
  action(17, [] { Sounds::play(Sounds::SOUND_LIFT); });
  action(25, [] {
    Sounds::stop(Sounds::SOUND_LIFT);
    Sounds::play(Sounds::SOUND_DOOR);
  });
  action(BOTTOM, [this] {
    stop();
    if (auto* screen = ownerAs<LiftScreen_GamePlay>(1)) {
      Sounds::stop(Sounds::SOUND_DOOR);
      screen->afterLiftReturn();
    }
  });
}
