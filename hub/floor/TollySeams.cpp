// Tolly tapped on the floor: her laugh, which opens the dress-up, and her welcome at the
// first start. Her wishes, props, poses and fights are in hub/tolly/.

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

void Step_GamePlay::tapTolly() {
  if (dragObject || busy || isFight || isSeatHint || !currentVezu) return;
  canClick = false;
  GamePlay::statics.isDressUpScreen = true;
  busy = true;
  resetTollyHint();
  playStarAnim(currentVezu->x, currentVezu->y);
  isClickable = true;
  tollyTo("laugh");
  playEffects("laugh");
}

void Step_GamePlay::afterLaugh() {
  if (++laughCount < 2) return;
  laughCount = 0;
  afterExp();
  auto& hub = GamePlay::statics;
  if (hub.soundController) hub.soundController->stopAllSoundEffects();
  auto* gamePlay = ownerAs<GamePlay>(1);
  if (!gamePlay) return;
  gamePlay->updateSharedObject();
  hub.isDressUpScreen = true;
  gamePlay->createCurtainScreen();
}

void Step_GamePlay::afterWelcome() {
  busy = false;
  isHint = false;
  tollyHintCount = 0;
  if (auto tolly1 = clip("tolly1")) {
    currentVezu = tolly1;
    tollyTo("normal");
  }
  playEffects("door");
  gotoStop("bg.door", 2);
}
