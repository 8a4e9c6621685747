// The bandage round the head (its colour panel, then the tray with the scissors that cut it
// off), the bone panel opened by the gauze band, and the meal from the food panel.

#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/props/Props_BT2.hpp"

// ---- The bandage ----

bool Step_BT2::bandageTiedOn() const {
  auto bandage = part("head.bandage1");
  return bandage && bandage->currentFrame() == 1 && !isScissorActDone;
}

void Step_BT2::openBandagePanel() { bandagePanel.open(*this); }

void Step_BT2::selectBandage(const std::string& bandageColor) {
  if (auto head = part("head")) head->gotoAndStop(2);
  if (auto inb = part("head.bandage1.inb"); inb && inb->hasLabel(bandageColor))
    inb->gotoAndStop(bandageColor);
  currentBandage = bandageColor;
  bandagePanel.close(*this);
}

void Step_BT2::afterBandagePanel() {
  isBandage = true;
  isBandageActDone = true;
  if (auto icon = iconOf("bandage")) icon->visible = true;
  patientTo("normal");
}

// A moment after the bandage is on, the tray comes with the scissors; until the cut nothing
// else works on the patient.
void Step_BT2::trayTimer() {
  if (!isBandage || levelUp() || ++bglowCount < TRAY_DELAY) return;
  isBandage = false;
  bglowCount = 0;
  busy = true;
  if (auto tray = clip("tray"); tray && tray->currentFrame() == 1) {
    playEffects("highlight");
    tray->gotoAndPlay(2);
  }
}

void Step_BT2::dropScissor() {
  auto bandage = part("head.bandage1");
  if (!bandage || bandage->currentFrame() != 1 || !heldOver("bird.hit")) return;
  busy = true;
  playEffects("scissor");
  if (auto scissors = child("tray.intray.scissor")) scissors->filters.clear();
  handTo(1);
  bandage->gotoAndPlay(2);
  removeDragObject();
}

void Step_BT2::afterScissor() {
  busy = false;
  isScissorActDone = true;
  isBandageActDone = false;
  if (auto tray = clip("tray")) tray->gotoAndPlay("goback");
  if (auto icon = iconOf("bandage")) icon->visible = true;
  setMark("bandage", "check");
  playStarAnim();
  playEffects("laugh");
  patientTo("happy");
  unlock("food");
}

// ---- The bones ----

void Step_BT2::dropGauzeband() {
  if (isBoneActDone || !heldOver("bird")) return;
  bonePanel.open(*this);
  removeDragObject();  // its icon stays away until the panel has closed
}

void Step_BT2::afterBonesJoined() {
  isBoneActDone = true;
  if (auto panel = clip("bonePanel")) panel->gotoAndPlay("goback");
}

void Step_BT2::afterBoneZoomPanel() {
  if (holding("Dbone1") || holding("Dbone2") || holding("Dbone3") || holding("Dbone4"))
    removeDragObject();
  if (auto icon = iconOf("gauzeband")) icon->visible = true;
  if (isBoneActDone) {
    finishTool("gauzeband");
    if (isScissorActDone) {
      playEffects("laugh");
      patientTo("happy");
    }
  } else {
    boneCount = 0;
    patientTo(isScissorActDone ? "normal" : "sleep");
  }
  GameState_T = "menu";
}

// ---- The meal ----

bool Step_BT2::foodChosen() const {
  auto icon = iconOf("food");
  return icon && icon->currentFrame() != 1;
}

void Step_BT2::selectFood(const std::string& food) {
  foodName = food;
  if (auto icon = iconOf("food"); icon && icon->hasLabel(food)) icon->gotoAndStop(food);
  foodPanel.close(*this);
}

void Step_BT2::giveBiscuit() {
  if (patientPose() != "normal" || !heldOver("bird.hit")) return;
  promptOff();
  busy = true;
  playEffects("eat");
  patientTo("eat");
  removeDragObject();
}

void Step_BT2::afterEat() {
  busy = false;
  if (auto icon = iconOf("food")) {
    icon->visible = true;
    if (props_bt2::portioned(foodName)) icon->prevFrame();
  }
  finishTool("food");
  playEffects("laugh");
  patientTo("happy");
}
