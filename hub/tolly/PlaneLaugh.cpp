// Tolly laughs at the toy plane's flight when she is free: whatever she held goes back to its
// place while she laughs, and the landing brings her back to "normal".

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

void Step_GamePlay::planeLaugh() {
  busy = true;
  // A phone in her hand goes back on the desk, and the desk shows again.
  if (auto phone = clip("phone"); phone && phone->currentLabel() == "pick")
    if (auto desk = child("tollytable")) desk->visible = true;
  putPropsBack();
}

void Step_GamePlay::afterPlaneLaugh() {
  if (!currentVezu || currentVezu->currentLabel() != "planelaugh")
    return;                // the flight had no laugh
  if (!isShown()) return;  // a landing on a floor taken down stops no sound of the next screen
  Sounds::stop(Sounds::SOUND_LAUGH);
  afterExp();
}
