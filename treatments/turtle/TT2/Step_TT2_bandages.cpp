// The bandages on the stitched cuts, each in a colour from the panel, then taken off into the
// bin; and the capsule fed at the mouth.

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"

// ---- The bandages ----

// Bandages are kept by their number: the turtle's pose, and with it every bandage on it, is
// made anew at each change of pose.
void Step_TT2::applyBandage() {
  for (int i = 1; i <= CUTS; ++i) {
    const std::size_t k = std::size_t(i);
    auto cut = part("shell.cut" + n(i));
    if (!cut || cut->currentFrame() != 2 || !pointerOver(onTurtle("shell.cut" + n(i)))) continue;
    handTo(1);
    ++bandageCount;
    currentBandage = i;
    Cbandage[k] = "default";
    if (auto b = part("shell.bandage" + n(i))) b->gotoAndStop("default");
    BandageArray.push_back(i);
    isbandage[k] = true;
    bandagePanel.open(*this);
    removeDragObject();  // its icon stays away until the colour panel has closed
    return;
  }
}

void Step_TT2::selectBandage(const std::string& color) {
  if (currentBandage < 1) return;
  auto b = part("shell.bandage" + n(currentBandage));
  if (!b || !b->hasLabel(color)) return;
  b->gotoAndStop(color);
  Cbandage[std::size_t(currentBandage)] = color;
  bandagePanel.close(*this);
}

void Step_TT2::afterBandagePanel() {
  if (auto icon = iconOf("bandage")) icon->visible = true;
  if (bandageCount < CUTS) return;
  bandageCount = 0;
  isBandage = true;
  for (int i = 1; i <= CUTS; ++i)
    if (auto hit = child("hitbandage" + n(i))) hit->mouseEnabled = true;
  promptOn();
}

// A tap on a bandage not yet removable opens its colours again.
void Step_TT2::tapBandage(int i) {
  const std::size_t k = std::size_t(i);
  if (!isbandage[k] || clickbandage[k] || Cbandage[k] == "blank") return;
  currentBandage = i;
  bandagePanel.open(*this);
}

void Step_TT2::removeBandage(int i) {
  const std::size_t k = std::size_t(i);
  if (bin.flying || !clickbandage[k] || busy || Cbandage[k] == "blank") return;
  if (!bin.start(*this, clip("bandage" + n(i)), Cbandage[k])) return;
  ++removebandageCount;
  if (auto b = part("shell.bandage" + n(i))) {
    b->filters.clear();
    b->gotoAndStop("blank");
  }
  if (auto hit = child("hitbandage" + n(i))) hit->x = PARKED_X;
  Cbandage[k] = "blank";
  playEffects("removebandage");
}

// From the bin phase on, one bandage a frame becomes removable, in the order they were put on.
void Step_TT2::lightNextBandage() {
  if (!isBandage || BandageArray.empty()) return;
  const int i = BandageArray.front();
  BandageArray.erase(BandageArray.begin());
  clickbandage[std::size_t(i)] = true;
  if (auto b = part("shell.bandage" + n(i))) {
    b->visible = true;
    b->filters = {gf};
  }
}

void Step_TT2::setBGlow() {
  if (!isBandage) return;
  for (int i = 1; i <= CUTS; ++i)
    if (Cbandage[std::size_t(i)] != "blank")
      if (auto b = part("shell.bandage" + n(i))) b->filters = {gf};
}

void Step_TT2::removeBGlow() {
  for (int i = 1; i <= CUTS; ++i)
    if (auto b = part("shell.bandage" + n(i))) b->filters.clear();
}

// A bandage has landed in the bin.
void Step_TT2::onMotionFinish() {
  if (removebandageCount < CUTS) return;
  isBandage = false;
  isBandageActDone = true;
  removebandageCount = 0;
  finishTool("bandage");
}

// ---- The capsule ----

void Step_TT2::giveCapsule() {
  if (!heldOver("hitmouth")) return;
  busy = true;
  promptOff();
  handTo(1);
  playEffects("eat");
  patientTo("eatcapsule");
  removeDragObject();  // its icon stays away while the turtle eats
}

void Step_TT2::afterEatCapsuleNew() { busy = true; }

void Step_TT2::afterEatCapsule() {
  busy = false;
  releasePose();
  if (auto icon = iconOf("capsule")) icon->visible = true;
  patientTo("happy");
  if (markShows("capsule", "blank"))
    playStarAnim();
  else
    playEffects("happy");
  setMark("capsule", "check");
  playEffects("eatstop");
}
