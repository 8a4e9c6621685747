// The towel on the dust, the cotton on the scratches, the magnifier's shell puzzle and the
// injection.

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"

// Carries the towel, cotton and syringe from drop to finished tool. The two clean-up handlers hide
// the treated mark, record it by its number for the close-up to read later, and finish the tool
// once the count reaches its total. The injection runs in stages: dropInjection shows the syringe
// at frame 1 and starts the trace, afterTrace plays it on from frame 2, and its last frame calls
// afterInjection.
void Step_TT1::afterSpotClean(const std::string& path) {
  if (auto spot = child(path)) {
    spot->alpha = 0;
    spot->mouseEnabled = false;
    burstAt(*spot);
  }
  isd[numberOf(path)] = true;
  // The count does not look at isd, so a spot must be reported once only.
  if (++dustCount < DUST_SPOTS) return;
  isTowelActDone = true;
  playEffects("happy");
  patientTo("laugh");
  removeDragObject();
  finishTool("towel");
}

void Step_TT1::afterScratchClean(const std::string& path) {
  if (auto scratch = child(path)) {
    scratch->alpha = 0;
    burstAt(*scratch);
  }
  issr[numberOf(path)] = true;
  if (++scratchCount < SCRATCHES) return;
  playEffects("happy");
  patientTo("laugh");
  isCottonActDone = true;
  if (auto icon = iconOf("cotton")) icon->gotoAndStop(1);
  removeDragObject();
  finishTool("cotton");
}

void Step_TT1::dropMagnifier() {
  if (!heldOver("backhit")) return;
  handTo(1);
  disarmGlow();
  zoomSubject = "magnifier";
  zoomPanel.open(*this);
}

void Step_TT1::refuseSyringe() {
  if (isInjectionActDone || isNoPlay || !pointerOver("backhit") || patientPose() != "normal")
    return;
  // Blocks a second refusal while the head shake runs; a successful drop clears it together with
  // noCount.
  isNoPlay = true;
  playEffects("turtleno");
  patientTo("no");
}

void Step_TT1::dropInjection() {
  if (isInjectionActDone || !heldOver("hitinjection")) return;
  promptOff();
  busy = true;
  playEffects("injection");
  handTo(1);
  if (auto hit = child("hitinjection")) hit->mouseEnabled = false;
  if (auto syringe = clip("injection1")) {
    syringe->visible = true;
    syringe->gotoAndStop(1);
  }
  trace.show(*this);
  removeDragObject();
  isNoPlay = false;
  noCount = 0;
  patientTo("handmove");
}

void Step_TT1::afterTrace() {
  playEffects("injectionstop");
  if (auto syringe = clip("injection1")) syringe->gotoAndPlay(2);
  patientTo("pain");
  playEffects("scream");
}

void Step_TT1::afterInjection() {
  playEffects("injectionstop");
  isInjectionActDone = true;
  playEffects("happy");
  patientTo("laugh");
  finishTool("injection");
}
