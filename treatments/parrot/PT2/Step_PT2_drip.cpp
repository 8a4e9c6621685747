// The saline drip (the bag on the injection place, then its line over four arrows in the zoom)
// and the food (chosen in the food panel, then given to the parrot).

#include "rt/stage.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace {
using S = SoundController_PT2;
}  // namespace

// ---- The saline drip ----

void Step_PT2::dropSaline() {
  if (isSalineActDone || !heldOver("injectionhit")) return;
  promptOff();
  isWait = false;
  busy = true;
  handTo(1);
  removeDragObject();  // its icon stays away until the zoom has closed
  zoomPanel.open(*this);
}

void Step_PT2::attachSaline() {
  handTo("h_saline");
  attachByCode("Dsaline1");
  if (auto line = clip("Dsaline1"); line && stage()) {
    const rt::Point p = globalToLocal(stage()->pointer());
    line->x = p.x;
    line->y = p.y;
  }
  isSupply = true;
}

void Step_PT2::supplySaline() {
  if (!isSupply) return;
  // One move may pass several arrows where they lie close together, each in its turn.
  for (int i = lineCounter + 1; i <= MARKS; ++i) {
    const std::string arrow = "zoomPanel.inpanel.arr" + std::to_string(i);
    if (!pointerOver(arrow)) break;
    lineCounter = i;
    if (auto a = clip(arrow)) a->gotoAndStop(2);
    if (i < MARKS) playEffects("found");
    if (i == 1) handTo(1);
  }
  if (lineCounter < MARKS) return;
  lineCounter = 0;
  isSupply = false;
  if (auto in = clip("zoomPanel.inpanel")) in->gotoAndPlay(2);
  removeDragObject();
}

void Step_PT2::afterZoomPanel() {
  isWait = true;
  if (auto i = iconOf("saline")) i->visible = true;
  busy = false;
  if (isSalineActDone && markShows("saline", "blank")) {
    finishTool("saline");
    playEffects("laugh");
    patientTo("happy");
  }
  handTo(1);
  if (holding("Dsaline1")) removeDragObject();
  isSupply = false;
  lineCounter = 0;
  GameState_T = "menu";
}

// ---- The food ----

void Step_PT2::openFood() { foodPanel.open(*this); }

void Step_PT2::selectFood(const std::string& item) {
  foodName = item;
  if (auto f = iconOf("food"); f && f->hasLabel(item)) f->gotoAndStop(item);
  foodPanel.close(*this);
}

void Step_PT2::giveCherry() {
  if (!heldOver("bodyhit")) return;
  busy = true;
  playEffects("eat");
  patientTo("eatcherry");
  removeDragObject();
  if (auto f = iconOf("food")) {
    f->visible = true;
    if (auto c = f->child(props_pt2::foodWord(foodName) + "1")) c->visible = true;
  }
  setVisibility();  // the eating pose shows the chosen food at once
}

void Step_PT2::afterCherryEat() {
  busy = false;
  releasePose();
  stopSound(S::SOUND_EAT);
  playEffects("laugh");
  patientTo("happy");
  finishTool("food");
  if (auto f = iconOf("food"))
    if (auto c = f->child(props_pt2::foodWord(foodName) + "1")) c->visible = true;
}
