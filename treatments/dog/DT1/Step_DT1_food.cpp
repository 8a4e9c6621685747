// The food: a food chosen in the food panel, cooked in the cooking game (the plate into the pan,
// the salt, ten steps of countdown, the tongs), then given to the dog, who eats it twice.

#include "treatments/dog/DT1/Step_DT1.hpp"

void Step_DT1::selectFood(const std::string& item) {
  if (isCooked || isFoodActDone) return;
  foodName = item;
  if (auto icon = iconOf("chicken"); icon && icon->hasLabel(item)) icon->gotoAndStop(item);
  foodPanel.close(*this);
}

// Every opening of the cooking game starts it from the beginning: the pan empty, the plate,
// the salt and the tongs back in their places, the countdown full, nothing held.
void Step_DT1::rewindCooking() {
  pan.restart();
  isStartCook = false;
  cookTimer = 0;
  tempTime = COOK_STEPS;
  if (auto p = clip("chickenMiniGame.inpanel.pan")) p->gotoAndStop("empty");
  for (const char* item : {"plate", "salt", "tong"})
    if (auto c = child(std::string("chickenMiniGame.inpanel.") + item)) {
      c->visible = true;
      c->filters.clear();
    }
  for (const char* twin : {"Dplate", "Dsalt", "Dtong"})
    if (holding(twin)) removeDragObject();
}

void Step_DT1::afterIngredient(const std::string& twin) {
  auto p = clip("chickenMiniGame.inpanel.pan");
  if (!p) return;
  if (twin == "Dplate") {
    playEffects("drop");
    p->gotoAndStop("food");
  } else if (twin == "Dsalt") {
    playEffects("drop");
    p->gotoAndStop("cooking");
    isStartCook = true;
  }
}

void Step_DT1::cookTick() {
  if (!isStartCook || tempTime <= 0 || !chickenMiniGame.isOpen(*this)) return;
  if (++cookTimer < COOK_STEP_FRAMES) return;
  cookTimer = 0;
  playEffects("countdown");
  if (--tempTime > 0) return;
  if (auto p = clip("chickenMiniGame.inpanel.pan")) p->gotoAndStop("roastcomplete");
}

void Step_DT1::afterCooked() {
  isCooked = true;
  isStartCook = false;
  playEffects("star");
  if (auto game = clip("chickenMiniGame"); game && game->hasLabel("goback"))
    chickenMiniGame.close(*this);
}

void Step_DT1::afterChickenMiniGame() {
  auto icon = iconOf("chicken");
  if (!icon) return;
  icon->visible = true;
  if (isCooked) {
    icon->gotoAndStop("roast" + foodName);
    patientTo("sniff");
    return;
  }
  foodName.clear();
  icon->gotoAndStop(1);
}

void Step_DT1::giveChicken() {
  if (!isCooked || isFoodActDone || !heldOver("bodyhit")) return;
  promptOff();
  removeDragObject();
  busy = true;
  eatCount = 0;
  handTo(1);
  patientTo("eat");
}

void Step_DT1::afterEat() {
  if (isFoodActDone || patientPose() != "eat" || ++eatCount < EATS) return;
  isFoodActDone = true;
  busy = false;
  if (auto icon = iconOf("chicken")) {
    icon->visible = true;
    icon->gotoAndStop(1);
  }
  finishTool("chicken");
  laugh();
}
