// The spray that brings the six germs out of the fur, and the tweezers that carry them, one at
// a time, into the germ tray.

#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/sound/SoundController_DT1.hpp"
#include "treatments/framework/TargetNumber.hpp"

void Step_DT1::afterGermOut() {
  if (!spray.allClean(*this)) return;
  isSprayActDone = true;
  disarmGlow();
  unlock("needleremover");
  removeDragObject();
  finishTool("bugremover");
  laugh("bark", "scream");
}

// A germ out on the dog under the pointer goes onto the tweezers; the tray comes to take it.
bool Step_DT1::pickGerm() {
  if (!isSprayActDone || isNeedleAttach || isNeedleRemoverActDone) return false;
  for (int i = 1; i <= GERMS; ++i) {
    auto germ = clip("germ" + n(i));
    if (!germ || germTaken[std::size_t(i)] || germ->currentLabel() != "end" ||
        !pointerOver("hitgerm" + n(i)))
      continue;
    toolAtWork();
    germTaken[std::size_t(i)] = true;
    germ->visible = false;
    isNeedleAttach = true;
    tweezers.pick();
    GameState_T = "pause";
    if (auto twin = clip("Dneedleremover")) twin->gotoAndStop("with a germ");
    if (auto tray = child("germtray")) {
      tray->visible = true;
      setChildIndex(tray.get(), numChildren() - 1);
      if (dragObject) setChildIndex(dragObject.get(), numChildren() - 1);
    }
    // Half the germs make the dog itch, the other half make it pull a face.
    if (i == 2 || i == 4 || i == 5) {
      playEffects("germ2");
      playEffects("tongueExp");
      patientTo("toungue");
    } else {
      playEffects("germ1");
      playEffects("itchingExp");
      patientTo("wait");
    }
    burstAt("germ" + n(i));
    playEffects("removegerms");
    handTo(1);
    disarmGlow();
    return true;
  }
  return false;
}

void Step_DT1::afterGermInTray() {
  playEffects("putgerms");
  isNeedleAttach = false;
  GameState_T = "menu";
  if (auto twin = clip("Dneedleremover")) twin->gotoAndStop("empty");
  if (auto tray = child("germtray")) tray->visible = false;
  // The empty tweezers stay on the finger for the next germ; let go, they go back.
  if (++germsInTray < GERMS) {
    laugh();
    return;
  }
  if (holding("Dneedleremover")) removeDragObject();
  if (auto icon = iconOf("needleremover")) icon->visible = true;
  isNeedleRemoverActDone = true;
  finishTool("needleremover");
  laugh();
}
