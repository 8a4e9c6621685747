// The four bandages: each put on a cut and given a colour, then, from the fourth colour on, each
// lit in turn and tapped off into the bin.

#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/art/Art_DT1.hpp"
#include "treatments/framework/TargetNumber.hpp"

void Step_DT1::applyBandage() {
  if (isBandageActDone) return;
  for (int i = 1; i <= CUTS; ++i) {
    const std::size_t k = std::size_t(i);
    if (iscut[k] || !heldOver("hitbandage" + n(i))) continue;
    toolAtWork();
    disarmGlow();
    handTo(1);
    playEffects("bandage");
    iscut[k] = true;
    Cbandage[k] = "default";
    if (auto copy = clip("bandage" + n(i))) copy->gotoAndStop("default");
    BandageArray.push_back("bandage" + n(i));
    currentBandageNo = i;
    ++bandageCount;
    setVisibility();
    bandagePanel.open(*this);
    removeDragObject();  // its icon stays away until the colour panel has closed
    return;
  }
}

void Step_DT1::selectBandage(const std::string& color) {
  if (currentBandageNo < 1) return;
  Cbandage[std::size_t(currentBandageNo)] = color;
  if (auto copy = clip("bandage" + n(currentBandageNo)); copy && copy->hasLabel(color))
    copy->gotoAndStop(color);
  bandagePanel.close(*this);
}

void Step_DT1::afterBandagePanel() {
  if (auto icon = iconOf("bandage")) icon->visible = true;
  // The fourth on, the removal starts at once: waiting for a pose to end could wait for good,
  // a tool touching the dog may cut any pose short.
  if (bandageCount >= CUTS && !isBandageActDone) {
    isBandage = true;
    isBandageActDone = true;
    patientTo("sad");
  }
}

void Step_DT1::tapBandage(int i) {
  const std::size_t k = std::size_t(i);
  if (busy || !iscut[k] || Cbandage[k] == "blank") return;
  if (!isBandage) {
    // Before the removal a tap on a bandage offers its colours again.
    if (bandageCount >= CUTS || currentFrame() != 1) return;
    currentBandageNo = i;
    bandagePanel.open(*this);
    return;
  }
  if (!clickbandage[k] || !bin.start(*this, clip("bandage" + n(i)))) return;
  playEffects("removebandage");
  ++removebandageCount;
  clickbandage[k] = false;
  Cbandage[k] = "blank";
}

// The removal sounds the bandages' light one by one, a bandage every few frames, in the order
// they were put on; all of them may come off from the start (setBGlow).
void Step_DT1::lightNextBandage() {
  if (!isBandage || ++bglowCount < BANDAGE_GLOW_FRAMES) return;
  bglowCount = 0;
  if (BandageArray.empty()) return;
  const std::string name = BandageArray.front();
  BandageArray.erase(BandageArray.begin());
  clickbandage[std::size_t(name.back() - '0')] = true;
  if (auto copy = child(name)) copy->filters = {gf};
  playEffects("highlight");
}

// Once the removal has started every bandage still on glows and may come off, whatever the
// light's queue has reached (a close-up's end empties it), except while the dog eats.
void Step_DT1::setBGlow() {
  if (!isBandage || patientPose() == "eat") return;
  for (int i = 1; i <= CUTS; ++i) {
    if (Cbandage[std::size_t(i)] == "blank") continue;
    clickbandage[std::size_t(i)] = true;
    if (auto b = child("bandage" + n(i))) b->filters = {gf};
  }
}

// A bandage has landed in the bin.
void Step_DT1::onMotionFinish() {
  if (removebandageCount < CUTS) return;
  isBandage = false;
  removebandageCount = 0;
  finishTool("bandage");
  laugh();
}
