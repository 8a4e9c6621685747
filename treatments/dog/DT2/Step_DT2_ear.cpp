// The steps done on the dog itself: the tweezers carrying the five germs to the tray one at a
// time, the magnifier, the wax rubbed out, the ointment on four scratches, the water sucked out;
// the stars, and the dog's turn-back that gives the magnifier its star.

#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace {
using S = SoundController_DT2;
}  // namespace

// ---- The tweezers and the germs ----

void Step_DT2::removeGerms() {
  for (int i = 1; i <= GERMS; ++i) {
    const std::string name = "germ" + n(i);
    auto hit = child("hit" + name);
    auto germ = ear((i <= 3 ? "ear1." : "ear2.") + name);
    if (isNeedleAttach || !hit || !germ || germ->currentFrame() != 1 ||
        !heldOver("hit" + name, "dghit"))
      continue;
    isClickable = true;
    promptOff();
    playEffects("removegerms");
    playEffects(i % 2 == 1 ? "germ1" : "germ2");
    busy = true;
    handTo(1);
    burstOver(*hit);
    hit->x = PARKED_X;
    if (auto in = clip("needleremover1.ingerm")) in->gotoAndStop(name);
    germ->gotoAndStop("blank");
    currentGerm = name;
    isgerm[std::size_t(i)] = true;
    if (auto tray = clip("tray")) tray->gotoAndPlay(2);
    isNeedleAttach = true;
    removeDragObject();  // the tweezers' icon stays hidden while the germ rides
    attachNeedleRemover();
    return;
  }
}

void Step_DT2::attachNeedleRemover() {
  GameState_T = "pause";
  attachByCode("Dneedleremover1");
  if (auto in = clip("Dneedleremover1.ingerm")) in->gotoAndStop(currentGerm);
  tweezers.pick();
  SetHand();
}

void Step_DT2::afterGermInTray() {
  GameState_T = "menu";
  isClickable = false;
  playEffects("laugh");
  patientTo("laugh");
  playEffects("putgerms");
  busy = false;
  canGlow = true;  // what is left of the count runs out, then the hand shows the next germ
  if (auto g = clip("tray.intray." + currentGerm)) g->gotoAndPlay(2);
  if (++germCount < GERMS) {
    attachNeedleRemover1();
    return;
  }
  stopSound(S::SOUND_GERMS);
  isNeedleRemoverActDone = true;
  finishTool("needleremover");
  unlock("magnifier");
}

void Step_DT2::attachNeedleRemover1() {
  if (endGame) return;
  attachByCode("Dneedleremover");
  targetObject = iconOf("needleremover");  // let go, the tweezers go back to their tray
  if (targetObject) targetObject->visible = false;
  currentZoomObject = "needleremover";
  SetHand();
}

void Step_DT2::germFellInTray() {
  isClickable = false;
  if (auto tray = clip("tray")) tray->gotoAndPlay("goback");
}

void Step_DT2::trayLeft() { isNeedleAttach = false; }

// ---- The magnifier ----

void Step_DT2::dropMagnifier() {
  if (isMagnifierActDone || !heldOver(settings.patient)) return;
  promptOff();
  isMagnifierActDone = true;
  handTo(1);
  playEffects("popup");
  patientTo("sad");
  removeDragObject();
  setMark("magnifier", "check");
  unlock("waxremover");
  if (auto i = iconOf("magnifier")) i->visible = true;
  isWait = true;
  promptOn();
  // No star yet: the magnifier's star comes when the dog turns back at the end.
}

// ---- The wax ----

void Step_DT2::afterWax() {
  isWaxActDone = true;
  if (auto w = ear("ear1.wax")) w->gotoAndStop("blank");
  removeDragObject();
  if (auto i = iconOf("waxremover")) i->visible = true;
  setMark("waxremover", "check");
  for (const char* tool : {"earbud", "ointment", "waterremover", "injection", "eardrop"})
    unlock(tool);
  patientTo("wait");
  playStarAnim();
}

// ---- The ointment ----

void Step_DT2::afterScratch(const std::string& scratch) {
  const int i = scratch.back() - '0';
  isscratch[std::size_t(i)] = true;
  if (auto s = clip(scratch)) {
    s->gotoAndStop("blank");
    burstOver(*s);
  }
  ++scratchCount;
}

void Step_DT2::afterCream() {
  removeDragObject();
  isCreamActDone = true;
  scratchCount = 0;
  if (auto i = iconOf("ointment")) i->visible = true;
  setMark("ointment", "check");
  playEffects("laugh");
  patientTo("happy");
  playStarAnim();
}

// ---- The water ----

void Step_DT2::startSuction() {
  auto water = ear("ear1.water");
  if (!water || water->currentFrame() != 1) return;
  playEffects("watersuck");
  waterSucking = true;
  water->gotoAndPlay(2);
  armGlow(5);
}

void Step_DT2::afterWaterRemove() {
  stopSound(S::SOUND_WATERSUCK);
  waterSucking = false;
  isWaterRemoverActDone = true;
  if (auto w = ear("ear1.water")) w->gotoAndStop("blank");
  if (holding("Dwaterremover")) removeDragObject();
  if (auto i = iconOf("waterremover")) i->visible = true;
  setMark("waterremover", "check");
  patientTo("wait");
  playStarAnim();
}

// ---- The turn-back and the laugh ----

void Step_DT2::afterDogReturn() {
  isMagnifierActDone = true;
  if (auto i = iconOf("magnifier")) i->visible = true;
  setMark("magnifier", "check");
  playStarAnim();
}

void Step_DT2::laughPassed() {
  if (++laughCount < settings.laughCount) return;
  laughCount = 0;
  if (toolCount >= settings.starTotal) {
    // The music toy's slot comes in on the tray.
    if (auto tray = clip("tray")) tray->gotoAndPlay(2);
    if (auto in = clip("tray.intray")) in->gotoAndStop(2);
  }
  if (!waterSucking) patientTo("normalback");
}
