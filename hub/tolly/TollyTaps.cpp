// Tolly tapped on the floor: her laugh, which opens the dress-up, and her welcome at the
// first start. Her wishes, props, poses and fights are in hub/tolly/.

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

void FloorTolly::tapTolly() {
  if (dragObject || state_.busy || state_.isFight || state_.isSeatHint || !currentVezu) return;
  state_.canClick = false;
  GamePlay::statics.isDressUpScreen = true;
  state_.busy = true;
  resetTollyHint();
  owner_.playStarAnim(currentVezu->x, currentVezu->y);
  state_.isClickable = true;
  tollyTo("laugh");
  owner_.playEffects("laugh");
}

void FloorTolly::afterLaugh() {
  if (++laughCount < 2) return;
  laughCount = 0;
  afterExp();
  auto& hub = GamePlay::statics;
  if (hub.soundController) hub.soundController->stopAllSoundEffects();
  auto* gamePlay = floor_.hub();
  if (!gamePlay) return;
  gamePlay->updateSharedObject();
  hub.isDressUpScreen = true;
  gamePlay->createCurtainScreen();
}

void FloorTolly::afterWelcome() {
  state_.busy = false;
  state_.isHint = false;
  tollyHintCount = 0;
  if (auto tolly1 = floor_.clip("tolly1")) {
    currentVezu = tolly1;
    tollyTo("normal");
  }
  owner_.playEffects("door");
  floor_.gotoStop("bg.door", 2);
}
