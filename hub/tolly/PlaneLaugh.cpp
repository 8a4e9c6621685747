// Tolly laughs at the toy plane's flight when she is free: whatever she held goes back to its
// place while she laughs, and the landing brings her back to "normal".

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

void FloorTolly::planeLaugh() {
  state_.busy = true;
  // A phone in her hand goes back on the desk, and the desk shows again.
  if (auto phone = floor_.clip("phone"); phone && phone->currentLabel() == "pick")
    if (auto desk = floor_.child("tollytable")) desk->visible = true;
  putPropsBack();
}

void FloorTolly::afterPlaneLaugh() {
  if (!currentVezu || currentVezu->currentLabel() != "planelaugh")
    return;                   // the flight had no laugh
  if (!floor_.hub()) return;  // a landing on a floor taken down stops no sound of the next screen
  Sounds::stop(Sounds::SOUND_LAUGH);
  afterExp();
}
