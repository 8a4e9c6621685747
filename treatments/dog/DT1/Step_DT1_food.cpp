// The food: a food chosen in the food panel, cooked in the cooking game (the plate into the pan,
// the salt, ten steps of countdown, the tongs), then given to the dog, who eats it twice. Once
// cooked it stays cooked: the icon gives it again and again, the first meal earns the star.

#include "rt/text_field.hpp"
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
  if (auto display = childAs<rt::TextField>("chickenMiniGame.inpanel.countdown"))
    display->text.clear();
  if (auto p = clip("chickenMiniGame.inpanel.pan")) p->gotoAndStop("empty");
  if (auto plate = clip("chickenMiniGame.inpanel.plate")) plate->gotoAndStop("raw");
  if (auto lift = clip("chickenMiniGame.inpanel.tong1")) lift->gotoAndStop(1);
  for (const char* item : {"plate", "salt", "tong"})
    if (auto c = child(std::string("chickenMiniGame.inpanel.") + item)) {
      c->visible = true;
      c->filters.clear();
    }
  for (const char* twin : {"Dplate", "Dsalt", "Dtong", "Dchickentong"})
    if (holding(twin)) removeDragObject();
}

void Step_DT1::afterIngredient(const std::string& twin) {
  auto p = clip("chickenMiniGame.inpanel.pan");
  if (!p) return;
  // Each step done, the hand goes and the next thing to take glows.
  handTo(1);
  if (twin == "Dplate") {
    playEffects("highlight");
    p->gotoAndStop("food");
    if (auto plate = clip("chickenMiniGame.inpanel.plate")) {
      plate->visible = true;
      plate->gotoAndStop("blank");
      plate->filters.clear();
    }
    if (auto salt = child("chickenMiniGame.inpanel.salt")) salt->filters = {gf};
  } else if (twin == "Dsalt") {
    playEffects("drop");
    p->gotoAndStop("cooking");
    if (auto salt = child("chickenMiniGame.inpanel.salt")) salt->filters.clear();
    isStartCook = true;
  }
}

void Step_DT1::cookTick() {
  if (!isStartCook || tempTime <= 0 || !chickenMiniGame.isOpen(*this)) return;
  if (++cookTimer < COOK_STEP_FRAMES) return;
  cookTimer = 0;
  playEffects("countdown");
  auto display = childAs<rt::TextField>("chickenMiniGame.inpanel.countdown");
  if (--tempTime > 0) {
    if (display) display->text = std::to_string(tempTime);
    return;
  }
  if (display) display->text.clear();
  if (auto p = clip("chickenMiniGame.inpanel.pan")) p->gotoAndStop("roastcomplete");
  playEffects("highlight");
  if (auto tong = child("chickenMiniGame.inpanel.tong")) tong->filters = {gf};
}

// The tongs dropped on the roast: they lift it out, and no press starts a drag meanwhile.
void Step_DT1::dropTong() {
  handTo(1);
  isClickable = true;
  if (auto tong = child("chickenMiniGame.inpanel.tong")) {
    tong->filters.clear();
    tong->visible = false;  // they are the tongs now lifting the food
  }
  if (auto lift = clip("chickenMiniGame.inpanel.tong1")) lift->gotoAndPlay(2);
}

void Step_DT1::afterFoodOutOfPan() {
  if (auto p = clip("chickenMiniGame.inpanel.pan")) p->gotoAndStop("empty");
}

void Step_DT1::attachTong() {
  if (!chickenMiniGame.isOpen(*this)) return;
  if (auto twin = clip("Dchickentong")) twin->gotoAndStop("roast" + foodName);
  attachByCode("Dchickentong");
  handTo("h_chicken");
}

// Each move with the food on the tongs: over the plate, the food goes onto it and the game
// closes, the food cooked.
void Step_DT1::dropChickenTong() {
  if (!holding("Dchickentong") || !heldOver("chickenMiniGame.inpanel.plate")) return;
  handTo(1);
  removeDragObject();
  if (auto lift = clip("chickenMiniGame.inpanel.tong1")) lift->gotoAndStop(1);
  if (auto tong = clip("chickenMiniGame.inpanel.tong")) {
    tong->visible = true;
    tong->gotoAndStop(1);
  }
  if (auto plate = clip("chickenMiniGame.inpanel.plate")) {
    plate->visible = true;
    plate->gotoAndStop("cooked");
  }
  isCooked = true;
  isStartCook = false;
  chickenMiniGame.close(*this);
}

void Step_DT1::afterChickenMiniGame() {
  // Closed by the back key, the food may still hang on the tongs.
  isClickable = false;
  handTo(1);
  if (holding("Dchickentong")) removeDragObject();
  if (auto lift = clip("chickenMiniGame.inpanel.tong1")) lift->gotoAndStop(1);
  auto icon = iconOf("chicken");
  if (!icon) return;
  icon->visible = true;
  if (isCooked) {
    icon->gotoAndStop("roast" + foodName);
    return;
  }
  foodName.clear();
  icon->gotoAndStop(1);
}

void Step_DT1::giveChicken() {
  if (!isCooked || !heldOver("bodyhit")) return;
  toolAtWork();
  removeDragObject();
  busy = true;
  eatCount = 0;
  handTo(1);
  patientTo("eat");
}

void Step_DT1::afterEat() {
  if (patientPose() != "eat" || ++eatCount < EATS) return;
  eatCount = 0;
  busy = false;
  releasePose();
  if (auto icon = iconOf("chicken")) {
    icon->visible = true;
    icon->gotoAndStop("roast" + foodName);
  }
  if (isFoodActDone) {
    isWait = true;  // no star to wake the idle reaction again
  } else {
    isFoodActDone = true;
    finishTool("chicken");
  }
  laugh();
}
