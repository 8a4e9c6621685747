// The bedside steps: the injection traced along its arrow, the thermometer's reading, the
// syrup, the massage that ends in the bird being sick, and the tissue that cleans its beak.

#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"

using S = SoundController_BT1;

// ---- Injection ----

void Step_BT1::dropInjection() {
  if (!beakClean() || isInjectionActDone || !heldOver("hitinjection")) return;
  promptOff();
  busy = true;
  if (auto hit = child("hitinjection")) hit->x = PARKED_X;
  handTo(1);
  playEffects("injection");
  if (auto syringe = clip("injection1")) syringe->gotoAndStop(1);
  trace.show(*this);
  removeDragObject();
}

void Step_BT1::afterTrace() {
  playEffects("injectionstop");
  if (auto syringe = clip("injection1")) syringe->gotoAndPlay(2);
  playEffects("hurt");
  patientTo("no");
}

void Step_BT1::afterInjection() {
  busy = false;
  isInjectionActDone = true;
  finishTool("injection");
  // The used syringe goes back to the tray; its twin is used up too and never flinches again.
  if (auto icon = iconOf("injection")) icon->gotoAndStop(2);
  if (auto twin = clip("Dinjection")) twin->gotoAndStop(2);
  if (auto syringe = clip("injection1")) syringe->gotoAndStop("blank");
  playEffects("laugh");
  patientTo("happy");
}

// ---- Thermometer ----

void Step_BT1::dropThermometer() {
  if (!beakClean() || !heldOver("hitmouth")) return;
  promptOff();
  busy = true;
  handTo(1);
  playEffects("thermometer");
  patientTo("thermometer");
  removeDragObject();
}

void Step_BT1::afterTempCheck() {
  promptOn();
  busy = false;
  finishTool("thermometer");  // a star at the first reading only
  patientTo("sad");
}

// ---- Syrup ----

void Step_BT1::giveSyrup() {
  if (!beakClean() || !heldOver("hitmouth")) return;
  handTo(1);
  busy = true;
  playEffects("sip");
  patientTo("syrup");
  removeDragObject();
}

void Step_BT1::afterSyrup() {
  stopSound(S::SOUND_SIP);
  busy = false;
  isSyrupActDone = true;
  finishTool("syrup");
  playEffects("laugh");
  patientTo("happy");
}

// ---- Massage and tissue ----

void Step_BT1::massageMove(int) {
  promptOff();
  handTo(1);
  if (dragObject) dragObject->gotoAndStop(2);
  if (!isMassageActDone) patientTo("no");
}

void Step_BT1::massageDone() {
  if (markShows("massagehand", "blank")) {
    if (auto arrow = child("masaagearr")) {
      arrow->visible = false;
      arrow->x = PARKED_X;
    }
    stopSound(S::SOUND_SCREAM);
    isMassageActDone = true;
    playStarAnim();
    playEffects("vomit");
    patientTo("vomit");
    isVomitMouth = true;
    unlock("tissue");
    if (auto box = iconOf("tissue")) box->gotoAndPlay("shake");
  }
  setMark("massagehand", "check");
  if (auto icon = iconOf("massagehand")) icon->visible = true;
  if (dragObject) dragObject->gotoAndStop(1);
  removeDragObject();
}

void Step_BT1::tissueDone() {
  playEffects("laugh");
  patientTo("happy");
  removeDragObject();
  isVomitMouth = false;
  if (auto box = iconOf("tissue")) box->gotoAndStop(1);
  finishTool("tissue");
}
