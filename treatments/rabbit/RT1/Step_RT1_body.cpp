// The body: the towel wipes the dust, the cotton heals the scratches, the powder dusts the
// sore spots one puff each, and the tweezers carry the thorns to the tray.

#include <algorithm>

#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace {
// The target's own name at the end of its path.
std::string nameOf(const std::string& path) { return path.substr(path.rfind('.') + 1); }
}  // namespace

// ---- Towel ----

void Step_RT1::dustWiped(const std::string& path) {
  auto spot = clip(path);
  if (!spot) return;
  // This hides only the copy that shows now; in later poses setVisibility does it from the flag
  // set on the next line.
  spot->alpha = 0;
  setFlag("is" + nameOf(path));
  armGlow(5);
  starAt(*spot);
  // The first eight spots end here. The ninth finishes the tool, frees the pointer and only then
  // makes the rabbit laugh.
  if (++dustCount < DUST_SPOTS) return;
  finishTool("towel");
  parkTwin();
  laugh();
}

// ---- Cotton ----

void Step_RT1::cottonCounted() {
  promptOff();
  playEffects("towel");
  handTo(1);
  clearGlow();
  disarmGlow();
  // Rubbing a scratch hurts a little: the rabbit lifts the leg by it, unless it is already
  // lifting one or laughing.
  const std::string pose = patientPose();
  if (pose != "normal" && pose != "shaking") return;
  // The first open scratch under the pointer decides the leg, so one rub starts one pose.
  // kScratchLegs is read with the same index as kScratches and has to keep its order.
  for (std::size_t i = 0; i < rt1::kScratches.size(); ++i) {
    const std::string name(rt1::kScratches[i].name);
    auto scratch = target(name);
    if (!scratch || scratch->currentFrame() != 1 || !pointerOver(targetPath(name))) continue;
    playEffects("rabbit3");
    patientTo(std::string(rt1::kScratchLegs[i]));
    return;
  }
}

void Step_RT1::scratchHealed(const std::string& path) {
  auto scratch = clip(path);
  if (!scratch) return;
  scratch->alpha = 0;
  armGlow(5);
  setFlag("is" + nameOf(path));
  starAt(*scratch);
  if (++scratchCount < SCRATCHES) return;
  isCottonActDone = true;
  laugh();
  finishTool("cotton");
  // The icon stands at frame 2 while the cotton is held. The tool is parked by the step here
  // instead of being put back, so the icon is reset by hand.
  if (auto icon = iconOf("cotton")) icon->gotoAndStop(1);
  parkTwin();
}

// ---- Powder ----

void Step_RT1::applyPowder() {
  if (isClickable) return;
  for (std::size_t i = 0; i < rt1::kSoreSpots.size(); ++i) {
    const std::string name(rt1::kSoreSpots[i].name);
    auto spot = target(name);
    if (done(name) || !spot || spot->currentFrame() != 1 || !heldOver(targetPath(name), "dghit"))
      continue;
    promptOff();
    handTo(1);
    disarmGlow();
    playEffects("powder");
    spot->gotoAndStop(2);
    if (auto insp = spot->childAs<rt::Clip>("insp")) insp->gotoAndPlay(2);
    isClickable = true;  // one spot a puff, and no tool until it has settled
    // afterPowder gets no argument and learns from this field which spot the puff was for.
    spotName = name;
    parkTwin();
    if (auto puff = clip("powder1")) {
      // The puffs' places and angles are matched to the sore spots by index.
      const rt1::PuffPlace& at = rt1::kPuffs[i];
      puff->x = at.x;
      puff->y = at.y;
      puff->rotation = at.angle;
      setChildIndex(puff.get(), numChildren() - 1);
      puff->gotoAndPlay(2);
    }
    return;
  }
}

// The spot is flagged and counted here, after the puff, and not when the powder touches it. Until
// the last spot the powder is then attached again.
void Step_RT1::afterPowder() {
  isClickable = false;
  setFlag("is" + spotName);
  ++spotCount;
  laugh();
  const std::string marker = "hitsp" + spotName.substr(2);
  if (auto m = child(marker)) {
    // The star takes its place from the marker, so it has to be set before the marker is moved off
    // screen.
    starAt(*m);
    m->x = PARKED_X;
  }
  if (spotCount >= SORE_SPOTS) {
    finishTool("powder");
    clip("powder1")->gotoAndStop("blank");
    return;
  }
  clip("powder1")->gotoAndStop("blank");
  attachPowder();
}

// The powder goes back on the finger by itself, to be carried to the next spot.
void Step_RT1::attachPowder() { attachAgain("Dpowder", iconOf("powder")); }

// ---- Thorns ----

void Step_RT1::removeNeedle() {
  // One thorn at a time: the flag is set by a pull and cleared by afterTrayGone, when the tray has
  // left.
  if (isNeedleAttach) return;
  for (const std::string& area : needleArray1)
    if (auto a = child(area)) a->mouseEnabled = true;
  for (std::size_t i = 0; i < needleArray.size(); ++i) {
    const std::string name = needleArray[i];
    const std::string area = needleArray1[i];
    auto hit = child(area);
    if (done(name) || !hit || !pointerOver(area)) continue;
    promptOff();
    starAt(*hit);
    hit->x = PARKED_X;
    handTo(1);
    clearGlow();
    playEffects("removeneedle");
    if (auto thorn = target(name)) thorn->gotoAndStop(2);
    setFlag("is" + name);
    currentNeedle = name;
    // The reaction goes by the number in the name, not by i, because the list shrinks. Once n1 is
    // out, n2 stands at index 0 but still gets reaction 1.
    const rt1::ThornReaction& r = rt1::kThornReactions[std::size_t(std::stoi(name.substr(1)) - 1)];
    playEffects(r.cue);
    patientTo(std::string(r.pose));
    if (auto tray = clip("tray")) {
      setChildIndex(tray.get(), numChildren() - 1);
      tray->gotoAndPlay(2);
    }
    // Both lists lose the same index to stay parallel. The loop is left by the return below, so
    // the shifted entries are not walked.
    needleArray.erase(needleArray.begin() + std::ptrdiff_t(i));
    needleArray1.erase(needleArray1.begin() + std::ptrdiff_t(i));
    isNeedleAttach = true;
    parkTwin();
    // needleInTray sets the state back to "menu" when the thorn arrives.
    GameState_RT1 = "pause";
    if (auto placeholder = child("needleremover1")) placeholder->visible = false;
    // Comes after parkTwin, which takes the held tool off the pointer and would otherwise remove
    // this one.
    attachByCode("Dneedleremover1");
    thorns.pick();
    armGlow(5);
    return;
  }
}

void Step_RT1::dropNeedle() {
  auto tray = clip("tray");
  // Moves count for the carry only while the tray stands at "act1"; before that the thorn cannot
  // be delivered.
  if (!tray || tray->currentLabel() != "act1") return;
  thorns.move(*this);
}

void Step_RT1::needleInTray() {
  GameState_RT1 = "menu";
  playEffects("thron");
  if (auto lying = clip("tray.intray." + currentNeedle)) lying->gotoAndPlay(1);
  if (auto icon = iconOf("needleremover")) icon->visible = true;
  // The eighth thorn finishes the tweezers and opens the bandage. Before that the tweezers return
  // to the pointer at once, although isNeedleAttach still blocks the next pull until the tray is
  // gone.
  if (++needleCount >= THORNS) {
    isNeedleRemoverActDone = true;
    laugh();
    finishTool("needleremover");
    setMark("bandage", "blank");
  } else {
    attachAgain("Dneedleremover", iconOf("needleremover"));
  }
  promptOn();
}

void Step_RT1::afterNeedleDrop() {
  if (auto tray = clip("tray")) tray->gotoAndPlay("goback");
}

void Step_RT1::afterTrayGone() { isNeedleAttach = false; }
