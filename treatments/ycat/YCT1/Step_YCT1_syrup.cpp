// The syrup: the mixing panel opened from the tray, the bottles poured into the glass in
// order, the way back from the close-up, and the mixed syrup given to the cat.

#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"

void Step_YCT1::pour(const std::string& bottleTwin) {
  const std::string bottle = bottleTwin.substr(1);
  handTo(1);
  playEffects("pour");
  if (auto picture = clip("syrupMiniGame.inpanel." + bottle)) picture->filters.clear();
  clip("syrupMiniGame.inpanel.glass")->gotoAndPlay(bottle);
}

void Step_YCT1::afterMiniGame() {
  patientTo("sad");
  if (markShows("xraymachineChk", "check") && !isBoneRemoved) {
    if (auto bone = clip("fishbone")) bone->gotoAndStop(2);
  } else if (isFish) {
    patientTo("fishnormal");
  } else if (isDirt) {
    patientTo("mouthdirty");
  }
  if (isSyrupDone) {
    GameState_T = "menu";
    if (auto bottle = clip("syrupbottle")) bottle->gotoAndStop(2);
    if (auto icon = iconOf("syrup")) icon->gotoAndStop(2);
  }
  isClickable = false;
  if (dragObject) removeDragObject();
}

void Step_YCT1::giveSyrup() {
  if (isFish || isDirt || !heldOver("cat.hit")) return;
  busy = true;
  givenFood_.clear();
  playEffects("syrup");
  patientTo("drinksyrup");
  removeDragObject();
}

void Step_YCT1::afterDrinkSyrup() {
  busy = false;
  stopSound(SoundController_YCT1::SOUND_SYRUP);
  playEffects("catlaugh");
  patientTo("laugh");
  if (auto icon = iconOf("syrup")) icon->visible = true;
  isSyrupActDone = true;
  unlockFoodWhenReady();
  if (markShows("syrupChk", "blank")) playStarAnim();
  setMark("syrupChk", "check");
}
