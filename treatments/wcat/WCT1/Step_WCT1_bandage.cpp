// The big burn: the foam rubbed on it, then a bandage in a colour of the child's choice, then
// the scissors brought on a tray to cut the bandage off.

#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

// ---- Foam ----

// Every fifth rub moves the burn one look on; the first of them starts the foam and the
// cat's paw pose, and the step ends when the foam has played out.
void Step_WCT1::applyFoam() {
  auto burn = part("body.bigspot");
  if (!burn || burn->currentLabel() == "end" || !heldOver("cat.incat.body.bigspot", "dghit"))
    return;
  promptOff();
  dragObject->gotoAndStop(2);
  handTo(1);
  if (++foamspotrubTimer < FOAM_RUBS) return;
  foamspotrubTimer = 0;
  if (auto foam = clip("foam1"); foam && foam->currentFrame() == 1) {
    playEffects("catneg1");
    catTo("panja");
    foam->gotoAndPlay(2);
  }
  if (auto now = part("body.bigspot")) now->gotoAndStop(now->currentFrame() + 1);
}

void Step_WCT1::afterFoam() {
  isClickable = false;
  isFoamActDone = true;
  removeDragObject();
  finishTool("foam");
  unlock("bandage");
  playEffects("laugh");
  catTo("happy");
}

// ---- Bandage ----

void Step_WCT1::dropBandage() {
  if (isScissorActDone || !heldOver("cat")) return;
  promptOff();
  playEffects("bandage");
  handTo(1);
  if (auto inb = part("body.bandage1.inb")) inb->gotoAndStop("default");
  currentBandage = "default";
  removeDragObject();  // the icon stays hidden until the panel has closed
  bandagePanel.open(*this);
}

// A tap on the bandage (its icon or on the cat) while it is on: another colour.
void Step_WCT1::reopenBandagePanel() {
  if (auto icon = iconOf("bandage")) icon->visible = false;
  bandagePanel.open(*this);
}

void Step_WCT1::afterBandagePanel() {
  promptOn(true);
  isBandageActDone = true;
  isBandage = true;
  bglowCount = 0;
  if (auto icon = iconOf("bandage")) icon->visible = true;
}

// Five frames after the colour panel has closed: "highlight", and the tray with the scissors
// comes in the first time.
void Step_WCT1::scissorsTray() {
  if (!isBandage || ++bglowCount < TRAY_WAIT) return;
  playEffects("highlight");
  bglowCount = 0;
  isBandage = false;
  if (auto t = clip("tray"); t && t->currentFrame() == 1) t->gotoAndPlay(2);
}

// ---- Scissors ----

void Step_WCT1::dropScissor() {
  auto bandage = part("body.bandage1");
  if (!heldOver("cat") || !bandage || bandage->currentFrame() != 1 || !isBandageActDone) return;
  isClickable = true;
  playEffects("scissor");
  promptOff();
  handTo(1);
  catTo("scissorDrop");
  if (auto cut = part("body.bandage1")) cut->gotoAndPlay(2);
  removeDragObject();  // the scissors stay off the tray
}

void Step_WCT1::afterScissor() {
  isClickable = false;
  isScissorActDone = true;
  isBandageActDone = false;
  if (auto t = clip("tray")) t->gotoAndPlay("goback");
  finishTool("bandage");
  playEffects("laugh");
  catTo("happy");
}
