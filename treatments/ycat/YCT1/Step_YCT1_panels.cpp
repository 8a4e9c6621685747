// The toy and the food: their panels opened from the tray, the choice that goes into the
// icon, and the chosen item given to the cat, with the loops each kind of play or meal takes.

#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/panels/Items_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

namespace {
using S = SoundController_YCT1;
}

void Step_YCT1::afterPress() {
  // A press while the fish is carried hangs the tweezers on the pointer again.
  if (fishCarry.carrying) attachChimta();
  if (currentFrame() != 1) return;
  selectToy(str);
  selectFood(str);
}

void Step_YCT1::selectToy(const std::string& toy) { toyPanel.choose(*this, toy); }

void Step_YCT1::selectFood(const std::string& food) { foodPanel.choose(*this, food); }

void Step_YCT1::giveRat() {
  if (isFish || isDirt || !heldOver("cat")) return;
  promptOff();
  busy = true;
  playEffects("catlaugh");
  patientTo(std::string(toyPose_YCT1(clip("Dtoy1")->currentLabel())));
  removeDragObject();
}

void Step_YCT1::afterRatPlay() {
  if (++playCount < PLAY_LOOPS) return;
  busy = false;
  playCount = 0;
  patientTo("laugh");
  finishTool("toy");
}

void Step_YCT1::giveMilk() {
  if (!heldOver("cat.hitstomch")) return;
  isClickable = true;
  promptOff();
  busy = true;
  givenFood_ = clip("Dfood1")->currentLabel();
  const FoodWay_YCT1 way = foodWay_YCT1(givenFood_);
  patientTo(std::string(way.pose));
  if (!way.cue.empty()) playEffects(way.cue);
  removeDragObject();
}

void Step_YCT1::afterDrinkMilk() {
  if (++drinkCount < DRINK_LOOPS) return;
  isClickable = false;
  busy = false;
  stopSound(S::SOUND_SYRUP);
  stopSound(S::SOUND_SIP);
  drinkCount = 0;
  patientTo("normal");
  finishTool("food");
}

void Step_YCT1::afterDrinkSoup() {
  busy = false;
  isClickable = false;
  stopSound(S::SOUND_SIP);
  patientTo("normal");
  auto icon = iconOf("food");
  if (icon && icon->currentLabel() == "noSpoon") icon->prevFrame();
  finishTool("food");
}

void Step_YCT1::showGivenItem(rt::Clip& food) const {
  if (!givenFood_.empty() && food.hasLabel(givenFood_)) food.gotoAndStop(givenFood_);
}

void Step_YCT1::showChosenToy(rt::Clip& toy) const {
  auto icon = iconOf("toy");
  if (icon && toy.hasLabel(icon->currentLabel())) toy.gotoAndStop(icon->currentLabel());
}
