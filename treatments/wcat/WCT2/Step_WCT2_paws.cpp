// The paws: the injection at the arm, the five needles pulled out and carried to the tray, the
// ice on the three swellings and the ointment on the five bleeding spots.

#include "treatments/wcat/WCT2/Layout_WCT2.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

namespace {
using namespace layout_wct2;

std::string pathIn(const Target& t) { return std::string(t.part) + "." + std::string(t.name); }

template <std::size_t N>
const Target* named(const std::array<Target, N>& targets, const std::string& name) {
  for (const Target& t : targets)
    if (t.name == name) return &t;
  return nullptr;
}
}  // namespace

// ---- Injection ----

// The syringe over the cat's body before the shot: the cat shakes its head.
void Step_WCT2::refuseInjection() {
  const std::string pose = patientPose();
  if (!pointerOver("bodyhit") || isInjectionActDone || isNoPlay ||
      (pose != "sad" && pose != "meow"))
    return;
  isNoPlay = true;
  playEffects("catneg2");
  catTo("no");
}

void Step_WCT2::dropInjection() {
  if (isInjectionActDone || !heldOver("hitinjection")) return;
  promptOff();
  busy = true;
  park("hitinjection");
  handTo(1);
  playEffects("injection");
  if (auto shot = clip("injection1")) shot->gotoAndStop(1);
  trace.arrow = "arr";
  trace.show(*this);
  LineDraw = true;
  removeDragObject();  // the icon stays hidden while the shot is under way
}

// A move with nothing held over one of the arrow's two points.
void Step_WCT2::checkHits() {
  if (!LineDraw) return;
  trace.move(*this, strng);
  h1 = trace.lineCounter == 1;
}

void Step_WCT2::afterTrace() {
  playEffects("injectionstop");
  LineDraw = false;
  h1 = false;
  playEffects("scream");
  if (auto shot = clip("injection1")) shot->gotoAndPlay(2);
  catTo("handup");
}

void Step_WCT2::afterInjection() {
  busy = false;
  isInjectionActDone = true;
  finishTool("injection");
  if (auto icon = iconOf("injection")) icon->gotoAndStop(2);
  if (auto twin = clip("Dinjection")) twin->gotoAndStop(2);
  responseTime = 0;
  playEffects("catlaugh");
  catTo("happy");
}

// ---- Needle remover ----

// The remover's tip on a needle still in: it comes out, one at a time.
void Step_WCT2::removeNeedle() {
  for (std::size_t i = 0; i < NEEDLES.size(); ++i) {
    const Target& t = NEEDLES[i];
    const std::string area = "hitneedle" + std::to_string(i + 1);
    auto needle = part(pathIn(t));
    if (isNeedleAttach || !needle || needle->currentFrame() != 1 || !heldOver(area, "dghit"))
      continue;
    promptOff();
    catTo("sad");
    busy = true;
    handTo(1);
    if (auto a = child(area)) a->mouseEnabled = false;
    park(area);
    playEffects("remove");
    currentNeedle = std::string(t.name);
    if (currentNeedle == "needle5") {
      // The spring needle pops out by itself; the carry starts when it has sprung.
      playEffects("scream");
      catTo("removeSpclneedle");
      if (auto spring = part(pathIn(t))) spring->gotoAndPlay(2);
      removeDragObject();
    } else {
      if (auto pulled = part(pathIn(t))) pulled->gotoAndStop(2);
      setFlag("is" + currentNeedle);
      playEffects("removeneedle");
      playEffects("hurt");
      catTo("handup");
      if (auto tray = clip("tray")) tray->gotoAndPlay(2);
      removeDragObject();
      attachNeedleRemover();
    }
    isNeedleAttach = true;
    return;
  }
}

void Step_WCT2::afterSpecialNeedle() {
  if (treated("needle5")) return;
  busy = false;
  if (auto tray = clip("tray")) tray->gotoAndPlay(2);
  setFlag("isneedle5");
  attachNeedleRemover();
}

// The remover with its needle rides on the finger until it reaches the tray.
void Step_WCT2::attachNeedleRemover() {
  attachByCode("Dneedleremover1");
  if (auto still = child("needleremover1")) still->visible = false;
  currentZoomObject = "needleremover1";
  carry.pick();
  armGlow(glowCount);
  SetHand();
}

void Step_WCT2::dropNeedle() {
  busy = false;
  playEffects("thorn");
  isNeedleAttach = false;
  if (auto slot = clip("tray.intray." + currentNeedle)) slot->gotoAndPlay(2);
  if (auto icon = iconOf("needleremover")) icon->visible = true;
  if (++needleCount < NEEDLE_COUNT) return;
  isNeedleRemoverActDone = true;
  playEffects("catpos");
  catTo("happy");
  finishTool("needleremover");
  unlock("thread");
  unlock("ointment");
}

// Should the carry be put back, the needle goes back into the paw, to be pulled again, so that
// no needle is ever lost between the paw and the tray (the exit question only makes it wait).
void Step_WCT2::needleBack() {
  if (!carry.carrying) return;
  carry.carrying = false;
  isNeedleAttach = false;
  busy = false;
  setFlag("is" + currentNeedle, false);
  if (const Target* t = named(NEEDLES, currentNeedle)) {
    if (auto needle = part(pathIn(*t))) needle->gotoAndStop(1);
    const std::string area = "hitneedle" + currentNeedle.substr(std::string("needle").size());
    if (auto a = child(area)) {
      a->x = onScene(*t).x;
      a->mouseEnabled = true;
    }
  }
  if (auto tray = clip("tray"); tray && tray->currentLabel() == "end") tray->gotoAndPlay("goback");
  if (auto icon = iconOf("needleremover")) icon->visible = true;
}

// ---- Ice ----

// The swelling under the finger cools: every third rub, over any swelling, fades it by half.
void Step_WCT2::iceRubbing() {
  const Target* t = strng.rfind("icespot", 0) == 0 ? named(ICE_SPOTS, strng) : nullptr;
  auto spot = t ? part(pathIn(*t)) : nullptr;
  if (!spot || spot->currentLabel() == "blank") return;
  promptOff();
  if (spot->currentFrame() == 1) playEffects("ice");
  handTo(1);
  catTo("sad");
  armGlow(5);
  if (++icespotrubTimer < ICE_RUBS) return;
  icespotrubTimer = 0;
  spot = part(pathIn(*t));  // the pose may have changed
  if (!spot) return;
  spot->alpha -= 0.5;
  if (spot->alpha > 0) {
    poseProgress.fade(onPose(*t), spot->alpha);  // a fresh pose shows it half cooled too
    return;
  }
  poseProgress.forget(onPose(*t));
  spot->gotoAndStop("blank");
  setFlag("is" + strng);
  if (++icespotCount < ICE_SPOT_COUNT) return;
  stopSound(SoundController_WCT2::SOUND_ICE);
  isIceActDone = true;
  removeDragObject();
  finishTool("ice");
  playEffects("catlaugh");
  catTo("happy");
}

// ---- Ointment ----

void Step_WCT2::afterBloodSpot(const std::string& currentSpot) {
  // A healed spot counts once, whatever brings it back to its healed frame.
  if (isOintmentActDone || treated(currentSpot)) return;
  setFlag("is" + currentSpot);
  armGlow(5);
  if (++spotCount < BLOOD_SPOT_COUNT) return;
  isOintmentActDone = true;
  removeDragObject();
  finishTool("ointment");
  catTo("happy");
  playEffects("catlaugh");
}
