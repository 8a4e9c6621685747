// The fish-bone chain: the x-ray search, the ultrasound push, the tweezers carrying the fish to
// the tray, the tissue on the dirty mouth; and the massage, the laughs, the cat's start and
// what stays cured on its poses.

#include <cmath>

#include "rt/stage.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"
#include "treatments/ycat/YCT1/tools/Tools_YCT1.hpp"
#include "treatments/ycat/YCT1/xray/BoneProps_YCT1.hpp"

namespace {
using S = SoundController_YCT1;
constexpr double parkedX = -1000;
}  // namespace

// ---- Small helpers ----

void Step_YCT1::catToAndRestartReaction(const std::string& pose) {
  patientTo(pose);
  responseTime = 0;
}

// A path that finds nothing is skipped, so callers need not check that the prop exists.
void Step_YCT1::show(const std::string& path, bool visible) {
  if (auto o = child(path)) o->visible = visible;
}

void Step_YCT1::startShaking(const std::string& icon) {
  if (auto i = iconOf(icon)) i->gotoAndPlay("shake");
  playEffects("shake");
}

// ---- Start ----

void Step_YCT1::setInitState() {
  TreatmentStep::setInitState();
  playEffects("popup");
  // These are the rest heights fallBack returns to. The two bones need one each, because the
  // picture's bone is measured inside "blackcat" and not on the stage.
  if (auto bone = child("fishbone")) prevBoneY = int(bone->y);
  if (auto bone = child("blackcat.body.bone")) prevBoneY1 = int(bone->y);
}

void Step_YCT1::afterCurtainOpen() {
  playEffects("catneg2");
  playEffects("bubble");
  catToAndRestartReaction("sad");
  show("fishbone", false);
}

void Step_YCT1::setVisibility() {
  // Once the bone is out the bubbles must stay gone, so they are blanked again here on frame 1; a
  // bubble that is not found is skipped.
  if (currentFrame() != 1 || !isBoneRemoved) return;
  stopSound(S::SOUND_BUBBLE);
  for (int i = 1; i <= 4; ++i)
    if (auto bubble = clip("cat.incat.body.bubble" + std::to_string(i)))
      bubble->gotoAndStop("blank");
}

void Step_YCT1::duringEndDelay() {
  stopSound(S::SOUND_BUBBLE);
  patientTo("happy");
}

// ---- X-ray ----

void Step_YCT1::afterBoneFound() {
  // Stays set through the scan; afterScan releases it.
  busy = true;
  handTo(1);
  playEffects("bonefound");
  if (auto bone = clip("fishbone")) {
    bone->visible = true;
    bone->gotoAndStop(2);
  }
  // The lamp on top of the treatment's pictures, beneath its panels and popups.
  auto light = child("redlight");
  auto firstOverlay = child("toyPanel");
  // placeArt adds the lamp before "toyPanel", so one below the panel's index is the highest place
  // that does not cover it.
  if (light && firstOverlay) setChildIndex(light.get(), getChildIndex(firstOverlay.get()) - 1);
}

void Step_YCT1::afterScan() {
  busy = false;
  finishTool("xraymachine");
  unlock("ultramachineChk");
  playEffects("scanstop");
  playEffects("catlaugh");
  catToAndRestartReaction("laugh");
}

// ---- Ultrasound ----

void Step_YCT1::pushBone() {
  auto bone = child("fishbone");
  auto inPicture = child("blackcat.body.bone");
  auto out = child("hitbone");
  // After the bone is out this guard stops further pushes, so the star, the unlock and the pose
  // change happen once.
  if (isBoneRemoved || !bone || !inPicture || !out) return;
  show("soundmachine", true);
  isMiss = false;
  playEffects("pushbone");
  // Up is a smaller y. Both bones move by the same step, so the picture keeps matching the stage.
  bone->y -= PUSH_STEP;
  inPicture->y -= PUSH_STEP;
  // From 280 to 220 in steps of 3: push 19 leaves the bone at 223 and returns here, push 20
  // reaches 220 and goes on.
  if (bone->y > out->y) return;
  // Out: the cat coughs the fish up into its mouth.
  show("arr", false);
  isFish = true;
  isBoneRemoved = true;
  bone->visible = false;
  bone->x = parkedX;
  if (auto seen = clip("blackcat.body.bone")) seen->gotoAndStop(1);
  show("blackcat", false);
  playEffects("vomit");
  // The fish cannot be taken yet: afterFishOut follows when this pose has reached its end.
  patientTo("fishout");
  show("ultratool", false);
  show("soundmachine", false);
  if (auto icon = iconOf("ultramachine")) icon->visible = true;
  setMark("ultramachineChk", "check");
  unlock("chimtaChk");
  startShaking("chimta");
  playStarAnim();
  removeDragObject();
  playEffects("ultramachinestop");
}

// Undoes the pushes one step a call while isMiss is set. A bone pushed to 250 is back at 280 after
// ten calls, and the eleventh clears isMiss; a new push clears it sooner and stops the fall.
void Step_YCT1::fallBack() {
  if (!isMiss) return;
  auto bone = child("fishbone");
  auto inPicture = child("blackcat.body.bone");
  if (!bone || !inPicture) return;
  if (bone->y < prevBoneY) {
    bone->y += PUSH_STEP;
    inPicture->y += PUSH_STEP;
    return;
  }
  // Setting the saved heights outright removes any overshoot, and puts the picture's bone back
  // too, though only the stage bone was compared.
  isMiss = false;
  bone->y = prevBoneY;
  inPicture->y = prevBoneY1;
}

void Step_YCT1::probeView() {
  // With another tool current nothing is touched, since the x-ray view uses "blackcat" as well.
  if (currentFrame() != 1 || currentObject != "ultramachine") return;
  if (holding("Dultramachine") && !busy && !isBoneRemoved) {
    show("ultratool", true);
    show("arr", true);
    show("fishbone", true);
    if (auto picture = child("blackcat")) {
      picture->visible = true;
      // The picture shows only where the probe's patch covers it, so it seems to move with the
      // probe.
      picture->setMask(child("ultratool.ultrapatch"));
    }
    return;
  }
  // "fishbone" is left out on purpose of this list: it stays as it was when the probe is let go.
  for (const char* prop : {"arr", "ultratool", "soundmachine", "blackcat"}) show(prop, false);
}

// ---- Tweezers and the tray ----

void Step_YCT1::afterFishOut() {
  // Opened only now, and the pose set next is the one removeFishBone asks for, so the fish cannot
  // be grabbed during the cough.
  if (auto fish = child("hitfish")) fish->mouseEnabled = true;
  patientTo("fishnormal");
}

void Step_YCT1::removeFishBone() {
  if (patientPose() != "fishnormal" || !pointerOver("hitfish")) return;
  promptOff();
  busy = true;
  playEffects("removebone");
  isFish = false;
  isDirt = true;
  handTo(1);
  if (auto fish = child("hitfish")) {
    fish->mouseEnabled = false;
    fish->x = parkedX;
  }
  patientTo("mouthdirty");
  fishCarry.pick();
  // The player's drag ends first; attachChimta then attaches the same twin by code, now on its
  // frame 2. In the other order the new hold would be dropped.
  removeDragObject();
  attachChimta();
}

void Step_YCT1::attachChimta() {
  // Lasts until afterFishInTray sets "menu" again, together with clearing busy.
  GameState_T = "pause";
  show("chimta1", false);
  if (auto tweezers = clip("Dchimta")) tweezers->gotoAndStop(2);
  attachByCode("Dchimta");
  // Only a tray still on frame 1 is started, so one already on its way is not restarted.
  if (auto tray = clip("tray"); tray && tray->currentFrame() == 1) tray->gotoAndPlay(2);
  patientTo("mouthdirty");
}

// Moves the carry that removeFishBone began with pick(); its end calls afterFishInTray, as given
// where fishCarry is declared.
void Step_YCT1::dropFishBone() { fishCarry.move(*this); }

// The fish has dropped into the tray and the tweezers are put away.
void Step_YCT1::afterFishInTray() {
  GameState_T = "menu";
  busy = false;
  playEffects("thron");
  if (auto fish = clip("tray.intray.infish")) fish->gotoAndPlay(2);
  if (auto tweezers = clip("Dchimta")) tweezers->gotoAndStop(1);
  if (auto icon = iconOf("chimta")) {
    icon->gotoAndStop(1);
    icon->visible = true;
  }
  setMark("chimtaChk", "check");
  unlock("tissueChk");
  startShaking("tissue");
  playStarAnim();
  promptOn();
}

// ---- Tissue ----

void Step_YCT1::afterFaceClean() {
  isDirt = false;
  busy = false;
  patientTo("laugh");
  removeDragObject();
  // Must be set before unlockFoodWhenReady below, which reads it.
  isTissueActDone = true;
  if (auto icon = iconOf("tissue")) {
    icon->gotoAndStop(1);
    icon->visible = true;
  }
  setMark("tissueChk", "check");
  unlockFoodWhenReady();
  playStarAnim();
}

void Step_YCT1::unlockFoodWhenReady() {
  // The tissue and the syrup may finish in either order; whichever comes second opens the food.
  // The "uncheck" test leaves a mark in any other state alone.
  if (isTissueActDone && isSyrupActDone && markShows("milkChk", "uncheck")) unlock("milkChk");
}

// ---- Massage ----

void Step_YCT1::afterMassage() {
  show("arr", false);
  if (auto hand = clip("Dmassagehand")) hand->gotoAndStop(1);
  finishTool("massagehand");
  playEffects("catlaugh");
  patientTo("laugh");
  removeDragObject();
}

// ---- Laughs ----

void Step_YCT1::afterLaughs() { catToAndRestartReaction("sad"); }
