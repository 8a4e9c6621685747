// The water's care: the filter that clears the green water, the poison remover whose pump
// fills its bottle with the poison, and the medicine squeezed drop by drop from the dropper.

#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace {
using S = SoundController_FT1;
}  // namespace

// ---- The filter ----

void Step_FT1::dropFilter() {
  if (isFilterActDone || !heldOver("tank.hit")) return;
  promptOff();
  busy = true;
  handTo(1);
  if (auto f = tankPart("tankfilter")) f->gotoAndStop("filterdrop");
  for (const char* layer : {"greenwater", "greenwater1"})
    if (auto w = tankPart(layer)) w->gotoAndPlay(2);
  removeDragObject();
}

// Only one of the two water layers reports, and the step ends once whatever reports it.
void Step_FT1::afterFilterWater() {
  if (isFilterActDone) return;
  stopSound(S::SOUND_WATERSUCK);
  busy = false;
  isFilterActDone = true;
  if (auto f = tankPart("tankfilter")) f->gotoAndStop(1);
  finishTool("filtermachine");
}

// ---- The poison remover ----

void Step_FT1::dropPoisonremover() {
  if (isPoisonActDone || !heldOver("tank.hit")) return;
  promptOff();
  busy = true;
  handTo("h_pump");
  if (auto r = tankPart("tankpoisonremover")) r->gotoAndStop(2);
  removeDragObject();
}

void Step_FT1::pressPump() {
  handTo(1);
  isPumpPressed = true;
  playEffects("creamdrop");
  playEffects("airpump");
  patientTo("shiver");
  if (auto pump = tankPart("tankpoisonremover.poisonpump")) pump->gotoAndPlay(2);
  if (auto drop = tankPart("tankpoisonremover.poisonbottle.drop")) drop->visible = true;
  if (auto bottle = tankPart("tankpoisonremover.poisonbottle")) bottle->nextFrame();
}

void Step_FT1::releasePump() {
  isPumpPressed = false;
  if (auto pump = tankPart("tankpoisonremover.poisonpump")) pump->gotoAndStop(1);
  if (auto drop = tankPart("tankpoisonremover.poisonbottle.drop")) drop->visible = false;
  if (auto bottle = tankPart("tankpoisonremover.poisonbottle")) bottle->nextFrame();
}

void Step_FT1::pumpBlock() {
  if (!isPumpPressed) return;
  if (auto pump = tankPart("tankpoisonremover.poisonpump")) pump->gotoAndPlay(2);
  if (auto bottle = tankPart("tankpoisonremover.poisonbottle")) bottle->nextFrame();
}

void Step_FT1::afterPoisonRemove() {
  busy = false;
  isPumpPressed = false;
  isPoisonActDone = true;
  for (auto used : {clip("Dpoisonremover"), iconOf("poisonremover")})
    if (used) used->gotoAndStop(2);
  if (auto r = tankPart("tankpoisonremover")) r->gotoAndStop(1);
  if (auto smoke = tankPart("smoke")) {
    smoke->visible = false;
    smoke->x = PARKED_X;
  }
  if (auto i = iconOf("poisonremover")) i->visible = true;
  patientTo(isShockActDone ? "normal" : "sleep");
  finishTool("poisonremover");
}

// ---- The medicine ----

void Step_FT1::giveMedicine() { medicineDrops.place(*this); }

void Step_FT1::showSwipeArrow() {
  if (auto a = child("arr")) a->visible = true;
}

// The landed drop: the dropper is ready for the next one, or after the third it goes.
void Step_FT1::afterDrop() { medicineDrops.fell(*this); }

void Step_FT1::afterMedicine() {
  busy = false;
  if (auto i = iconOf("medicine")) {
    i->gotoAndStop(1);
    i->visible = true;
  }
  finishTool("medicine");
  patientTo("getnormal");
}
