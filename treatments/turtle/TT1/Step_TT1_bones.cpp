// The x-ray that finds the crack, the gauze band's bone puzzle, the bandages with their colours
// and the bin, and the polisher.

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"

// ---- The x-ray ----

void Step_TT1::startScanning() {
  if (auto patch = child("blackpatch"); patch && dragObject) {
    patch->x = dragObject->x;
    patch->y = dragObject->y;
  }
  promptOff();
  playEffects("legsin");
  patientTo("bodyin");
  if (isBoneActDone) {
    // The bones are joined: the x-ray shows a whole shell and finds nothing.
    if (auto shell = clip("blackturtle.shell")) shell->gotoAndStop(1);
    return;
  }
  xray.move(*this);
}

void Step_TT1::afterFound() {
  busy = true;
  isScan = true;
  handTo(1);
  playEffects("found");
  if (auto light = clip("redlight")) {
    if (auto machine = child("Dxraymachine")) {
      light->x = machine->x;
      light->y = machine->y;
    }
    setChildIndex(light.get(), numChildren() - 1);
  }
}

void Step_TT1::afterScan() {
  busy = false;
  isScan = false;
  if (auto light = clip("redlight")) light->x = PARKED_X;
  if (markShows("xraymachine", "blank")) {
    playEffects("happy");
    patientTo("laugh");
    playStarAnim();
    unlock("gauzeband");
  }
  if (auto icon = iconOf("xraymachine")) icon->visible = true;
  setMark("xraymachine", "check");
  playEffects("scanstop");
  if (auto patch = child("blackpatch")) patch->x = PARKED_X;
}

// ---- The gauze band ----

void Step_TT1::dropGauzeband() {
  if (!heldOver("backhit")) return;
  handTo(1);
  promptOff();
  patientTo("bodyinnormal");
  zoomSubject = "gauzeband";
  zoomPanel.open(*this);
  removeDragObject();  // its icon stays away until the close-up closes
}

// ---- The bandages ----

void Step_TT1::applyBandage() {
  for (int i = 1; i <= WOUNDS; ++i) {
    const std::size_t k = std::size_t(i);
    auto wound = part("shell.wound" + n(i));
    if (!wound || wound->currentFrame() != 1 || !pointerOver("turtle.inturtle.shell.wound" + n(i)))
      continue;
    promptOff();
    disarmGlow();
    handTo(1);
    playEffects("bandage");
    iswound[k] = true;
    Cbandage[k] = "default";
    if (auto copy = clip("bandage" + n(i))) copy->gotoAndStop("default");
    BandageArray.push_back("bandage" + n(i));
    currentBandageNo = i;
    if (++bandageCount >= WOUNDS) isBandageActDone = true;
    patientTo("bodyin");
    setVisibility();
    bandagePanel.open(*this);
    removeDragObject();  // its icon stays away until the colour panel has closed
    return;
  }
}

void Step_TT1::selectBandage(const std::string& color) {
  if (currentBandageNo < 1) return;
  Cbandage[std::size_t(currentBandageNo)] = color;
  if (auto copy = clip("bandage" + n(currentBandageNo)); copy && copy->hasLabel(color))
    copy->gotoAndStop(color);
  setVisibility();
  bandagePanel.close(*this);
}

void Step_TT1::afterBandagePanel() {
  if (bandageCount >= WOUNDS) {
    bandageCount = 0;
    isBandage = true;
  }
  if (auto icon = iconOf("bandage")) icon->visible = true;
}

void Step_TT1::tapBandage(int i) {
  const std::size_t k = std::size_t(i);
  if (isScan || !iswound[k] || Cbandage[k] == "blank") return;
  if (!clickbandage[k]) {
    // Before the bin phase a tap on a bandage opens its colours again.
    if (isBandage) return;
    currentBandageNo = i;
    bandagePanel.open(*this);
    return;
  }
  if (!bin.start(*this, clip("bandage" + n(i)))) return;
  playEffects("removebandage");
  ++removebandageCount;
  clickbandage[k] = false;
  Cbandage[k] = "blank";
  if (auto b = part("shell.bandage" + n(i))) b->gotoAndStop("blank");
}

void Step_TT1::lightNextBandage() {
  if (!isBandage || ++bglowCount < BANDAGE_GLOW_FRAMES) return;
  bglowCount = 0;
  if (BandageArray.empty()) return;
  const std::string name = BandageArray.front();
  BandageArray.erase(BandageArray.begin());
  clickbandage[std::size_t(name.back() - '0')] = true;
  if (auto copy = child(name)) {
    copy->visible = true;
    copy->filters = {gf};
  }
}

void Step_TT1::setBGlow() {
  if (!isBandage) return;
  for (int i = 1; i <= WOUNDS; ++i) {
    if (Cbandage[std::size_t(i)] == "blank") continue;
    clickbandage[std::size_t(i)] = true;
    if (auto b = part("shell.bandage" + n(i))) b->filters = {gf};
  }
}

// A bandage has landed in the bin.
void Step_TT1::onMotionFinish() {
  if (removebandageCount < WOUNDS) return;
  isBandage = false;
  removebandageCount = 0;
  playEffects("happy");
  finishTool("bandage");
}

// ---- The polisher ----

void Step_TT1::afterPolished() {
  isClickable = true;
  isPolishDone = true;
  playEffects("polishstar");
  setVisibility();
}

// Once only: the polished shell comes back with every later pose, and the laugh that follows
// would otherwise play its glow again and give a second star.
void Step_TT1::afterPolish() {
  if (polishStarGiven) return;
  polishStarGiven = true;
  isClickable = false;
  if (dragObject) removeDragObject();
  playEffects("happy");
  patientTo("laugh");
  finishTool("polisher");
  playEffects("brushstop");
}
