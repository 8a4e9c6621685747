// The magnifier's close look, the ice on the three wounds, the ointment on the four scratches
// and the injection.

#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"
#include "treatments/framework/TargetNumber.hpp"

// ---- The magnifier ----

void Step_DT1::dropMagnifier() {
  if (isMagnifierActDone || !heldOver("bodyhit")) return;
  toolAtWork();
  // Stays set until afterZoomPanel clears it; meanwhile tapBandage, for one, ignores taps.
  busy = true;
  handTo(1);
  zoomPanel.open(*this);
  removeDragObject();  // its icon stays away until the close-up has closed
}

void Step_DT1::afterZoomPanel() {
  isClickable = false;
  busy = false;
  isWait = true;
  isMagnifierActDone = true;
  if (auto icon = iconOf("magnifier")) icon->visible = true;
  stopSound(SoundController_DT1::SOUND_GERMS);
  // The check, the unlocking of the next tool and the star depend on the mark still being blank,
  // so a close-up that ends with the mark already set gives none of them again.
  if (markShows("magnifier", "blank")) {
    setMark("magnifier", "check");
    unlock("bugremover");
    playStarAnim();
  }
  playEffects("itchingExp");
  patientTo("wait");
  GameState_T = "menu";
  if (dragObject) removeDragObject();
}

// ---- The ice ----

void Step_DT1::afterIce(const std::string& wound) {
  stopSound(SoundController_DT1::SOUND_ICE);
  iswound[numberOf(wound)] = true;
  burstAt("hit" + wound);
}

void Step_DT1::afterIceAll() {
  isIceActDone = true;
  disarmGlow();
  if (auto icon = iconOf("ice")) icon->visible = true;
  removeDragObject();
  finishTool("ice");
  laugh();
}

// ---- The ointment ----

void Step_DT1::afterCream(const std::string& scratch) {
  promptOn();
  isscratch[numberOf(scratch)] = true;
  burstAt(scratch);
  // With four scratches, the first three each ask for the bark here. The fourth brings the count
  // to SCRATCHES, and the closing laugh is left to afterCreamAll, which also sets the count back
  // to 0.
  if (++scratchCount < SCRATCHES) laugh("bark", "scream");
}

void Step_DT1::afterCreamAll() {
  scratchCount = 0;
  isCreamActDone = true;
  disarmGlow();
  if (auto icon = iconOf("ointment")) icon->visible = true;
  removeDragObject();
  finishTool("ointment");
  laugh();
}

// ---- The injection ----

void Step_DT1::dropInjection() {
  if (isInjectionActDone || !heldOver("injectionhit")) return;
  toolAtWork();
  playEffects("injection");
  // Covers the whole injection: first the trace, then the syringe's own frames, the last of which
  // calls afterInjection to clear it.
  busy = true;
  handTo(1);
  if (auto syringe = clip("injection1")) {
    syringe->visible = true;
    // The syringe waits on frame 1 while the trace is shown; afterTrace plays it on from frame 2.
    syringe->gotoAndStop(1);
  }
  trace.show(*this);
  removeDragObject();
}

void Step_DT1::afterTrace() {
  playEffects("injectionstop");
  if (auto arrow = child("arr")) arrow->visible = false;
  if (auto syringe = clip("injection1")) syringe->gotoAndPlay(2);
  playEffects("scream");
  patientTo("angry");
}

void Step_DT1::afterInjection() {
  busy = false;
  isInjectionActDone = true;
  if (auto icon = iconOf("injection")) icon->visible = true;
  // The blank frame has no picture, so the syringe disappears although its clip stays visible.
  if (auto syringe = clip("injection1")) syringe->gotoAndStop("blank");
  finishTool("injection");
  laugh();
}
