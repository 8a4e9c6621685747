// The toy, chosen in its panel and put into the tank, and the food: three portions dropped over
// the tank and eaten as the finger strokes them.

#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/props/Toys_FT2.hpp"

// ---- The toy ----

void Step_FT2::openToyPanel() { toyPanel.open(*this); }

void Step_FT2::afterToyPanel() {
  for (int i = 1; i <= 3; ++i)
    if (auto place = clip("tank.toy" + std::to_string(i))) place->gotoAndStop(2);
  if (const int place = toys_ft2::placeOf(toyName); place == 1 || place == 3)
    if (auto toy = clip("tank.toy" + std::to_string(place) + ".intoy.intoy1"))
      toy->gotoAndStop(toyName);
  patientTo("jump");
  isToyActDone = true;
  playStarAnim();
  setMark("toy", "check");
}

// ---- The food ----

void Step_FT2::dropFood() {
  for (std::size_t i = 0; i < DROP_AREAS.size(); ++i) {
    if (!heldOver(DROP_AREAS[i])) continue;
    busy = true;
    handTo(1);
    ++foodCount;
    const std::string k = std::to_string(i + 1);
    if (auto arrow = clip("tank.arr" + k)) arrow->gotoAndPlay(2);
    if (auto place = clip("tank.food" + k)) place->gotoAndStop(2);
    removeDragObject();  // the icon stays away until the portion is eaten
    if (i == 0) promptOff();
    return;
  }
}

void Step_FT2::feed(const std::string& place) {
  for (int i = 1; i <= 3; ++i)
    if (auto arrow = clip("tank.arr" + std::to_string(i))) arrow->gotoAndStop("blank");
  playEffects("fooddrop");
  if (auto p = clip("tank." + place)) p->gotoAndPlay(3);
  patientTo("eat");
}

void Step_FT2::afterFoodDrop(const std::string& place) {
  busy = false;
  if (auto icon = iconOf("food")) icon->visible = true;
  if (foodCount < PORTIONS) return;
  foodCount = 0;
  if (auto p = clip("tank." + place)) p->gotoAndStop(1);
  isFoodActDone = true;
  finishTool("food");
}
