// The close-ups and the panels: the thread on the cut opens the stitch close-up, the bandage on
// the stitched cut opens the colour panel and brings the scissors, the glue opens the nail
// puzzle, and the food panel gives the cat its meal.

#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/props/Foods_WCT2.hpp"

// ---- The close-up shared by the stitches and the nails ----

// Its opening frame: the close-up shows what was dropped on the cat; the finished nail puzzle
// once the nails are done.
void Step_WCT2::setZoomVisibility() {
  auto in = inZoom("inpanel");
  if (!in) return;
  if (in->hasLabel(zoomInner)) in->gotoAndStop(zoomInner);
  if (!isNailActDone || currentZoomObject != "glue") return;
  in->gotoAndStop("nailcut");
  for (const char* piece : {"smallnail", "mediumnail", "bignail"}) {
    if (auto slot = inZoom(std::string("inpanel.drop") + piece)) slot->gotoAndStop(2);
    if (auto p = inZoom(std::string("inpanel.") + piece)) p->visible = false;
  }
}

void Step_WCT2::zoomOpened() {
  auto in = inZoom("inpanel");
  if (in && in->currentLabel() == "nailcut")
    if (auto thread = inZoom("thread1")) thread->visible = false;
  busy = false;
  zoom.opened(*this);
}

void Step_WCT2::afterZoomPanel() {
  busy = false;
  isClickable = false;
  const std::string& z = currentZoomObject;
  if (z == "glue" || z == "smallnail" || z == "mediumnail" || z == "bignail") {
    if (auto icon = iconOf("glue")) icon->visible = true;
    if (isNailActDone) {
      if (markShows("glue", "blank")) {
        playStarAnim();
        playEffects("catpos");
        catTo("happy");
      }
      setMark("glue", "check");
    } else {
      nailCount = 0;
    }
  }
  if (z == "thread" || z == "thread1") {
    if (auto icon = iconOf("thread")) icon->visible = true;
    // Closed while the big cut played its last stitch: the four stitches are made.
    if (lineCount >= STITCHES) isThreadActDone = true;
    lineCount = 0;
    if (isThreadActDone) {
      finishTool("thread");
      playEffects("catlaugh");
      catTo("happy");
      unlock("bandage");
    }
  }
  GameState_T = "menu";
  removeDragObject();
}

// ---- Thread and the stitch close-up ----

void Step_WCT2::dropThread() {
  auto cut = part("paw1.cut1");
  if (!cut || cut->currentFrame() != 1 || !heldOver("cat.incat.paw1.cut1", "dghit")) return;
  promptOff();
  busy = true;
  handTo(1);
  removeDragObject();  // the thread's icon stays hidden until the close-up has closed
  zoomInner = "stiches";
  zoom.open(*this);
}

// The next line lights up under the thread; passing over the lit line stitches it, and the
// thread is put down there, to be picked up again for the next.
void Step_WCT2::applyStiches() {
  if (lineCount >= STITCHES) return;
  currentLine = "inpanel.bigcut.line" + std::to_string(lineCount + 1);
  auto line = inZoom(currentLine);
  if (!line) return;
  if (line->currentFrame() == 1) line->gotoAndStop(2);
  if (!pointerOver("zoomPanel." + currentLine) || line->currentFrame() != 2) return;
  if (auto cut = inZoom("inpanel.bigcut")) cut->gotoAndPlay(cut->currentFrame() + 1);
  ++lineCount;
  removeDragObject();
  playEffects("stiches");
  if (auto thread = inZoom("thread1"); thread && thread->parent()) {
    if (auto at = line->getBounds(thread->parent())) {
      thread->x = at->x + at->width / 2;
      thread->y = at->y + at->height + 24;
    }
    thread->visible = true;
    thread->gotoAndStop(2);
  }
  line->gotoAndStop(3);
  currentLine.clear();
}

// The big cut's last frame: four stitches close the close-up.
void Step_WCT2::afterLastStitch() {
  if (lineCount < STITCHES) return;
  lineCount = 0;
  isThreadActDone = true;
  zoom.close(*this);
}

// ---- Bandage and scissors ----

void Step_WCT2::applyBandage() {
  auto cut = part("paw1.cut1");
  if (strng.find("cut") == std::string::npos || !cut || cut->currentFrame() != 2) return;
  promptOff();
  busy = true;
  handTo(1);
  if (auto inb = part("paw1.bandage1.inb")) inb->gotoAndStop("default");
  currentBandage = "default";
  isBandageActDone = true;
  removeDragObject();  // the bandage's icon stays hidden until the panel has closed
  bandagePanel.open(*this);
}

void Step_WCT2::afterBandagePanel() {
  if (auto icon = iconOf("bandage")) icon->visible = true;
  if (isBandageActDone) isBandage = true;
}

// Five passes of the loop after the colour panel has closed, the tray brings the scissors.
void Step_WCT2::scissorsTray() {
  if (!isBandage || ++bglowCount < TRAY_WAIT) return;
  playEffects("highlight");
  bglowCount = 0;
  isBandage = false;
  auto tray = clip("tray");
  if (!tray || tray->currentFrame() != 1) return;
  isTrayCome = true;
  tray->gotoAndPlay(2);
  if (auto in = clip("tray.intray")) in->gotoAndStop(2);
  if (auto scissor = clip("tray.intray.scissor")) scissor->filters = {gf};
}

void Step_WCT2::dropScissor() {
  auto bandage = part("paw1.bandage1");
  if (!heldOver("scissorhit") || !bandage || bandage->currentFrame() != 1) return;
  busy = true;
  busy1 = true;
  isScissor = true;
  isTrayCome = false;
  park("scissorhit");
  handTo(1);
  catTo("scissorAnim");
  if (auto cut = part("paw1.bandage1")) cut->gotoAndPlay(2);
  removeDragObject();  // the scissors stay off the tray
}

void Step_WCT2::afterScissor() {
  isScissor = false;
  busy = false;
  isClickable = false;
  isScissorActDone = true;
  isBandageActDone = false;
  if (auto tray = clip("tray")) tray->gotoAndPlay("goback");
  if (auto in = clip("tray.intray")) in->gotoAndStop(2);
  finishTool("bandage");
  playEffects("laugh");
  catTo("happy");
  busy1 = false;
}

// ---- Glue and the nail puzzle ----

void Step_WCT2::dropGlue() {
  if (!heldOver("cat")) return;
  handTo(1);
  promptOff();
  currentZoomObject = "glue";
  removeDragObject();
  zoomInner = "nailcut";
  zoom.open(*this);
}

// A nail piece let go: in its own place it stays; anywhere else it comes back.
void Step_WCT2::joinNails() { nails.drop(*this); }

// ---- Food ----

void Step_WCT2::openFoodPanel() {
  auto icon = iconOf("food");
  if (!icon || icon->currentFrame() != 1) return;
  foodPanel.open(*this);
}

void Step_WCT2::giveCookie() {
  if (!heldOver("hitmouth")) return;
  busy = true;
  playEffects("eat");
  catTo("eat");
  removeDragObject();
}

// The cat can eat again and again; the first meal gives the star.
void Step_WCT2::afterEat() {
  busy = false;
  finishTool("food");
  if (auto icon = iconOf("food")) {
    const std::string food = icon->currentLabel();
    if (food == "FD_apple")
      if (auto apple = icon->child("apple1")) apple->visible = true;
    if (foods_wct2::isPortion(food)) icon->prevFrame();
  }
  playEffects("catpos");
  catTo("happy");
}
