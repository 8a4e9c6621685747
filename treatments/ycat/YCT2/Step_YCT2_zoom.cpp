// The ear close-up: three germs to tap and seven dusty spots to clean, then the ear drops.

#include "rt/stage.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

void Step_YCT2::dropEarbud() {
  if (isEarbudActDone && isGermActDone) return;
  if (!heldOver("hitear")) return;
  earZoom.open(*this);
}

void Step_YCT2::setZoomVisibility() {
  playEffects("germ");
  if (auto wriggle = zoom("inpanel.germs.ingerm")) wriggle->gotoAndPlay(2);
  armGlow(5);
}

void Step_YCT2::tapGerm(const std::string& name) {
  auto germ = zoom("inpanel.germs." + name);
  // A tapped germ has left frame 1, so tapping it again cannot count twice.
  if (!germ || germ->currentFrame() != 1) return;
  handTo(1);
  armGlow(10);
  germ->gotoAndPlay(2);
  if (++germCount < GERMS) return;
  playEffects("germstop");
  isGermActDone = true;
  // Whichever task ends last, germs or dust, sends the panel back; afterDust makes the mirror
  // test.
  if (isEarbudActDone) {
    currentZoomObject = "earbud";
    clip("zoomPanel")->gotoAndPlay("goback");
  }
}

void Step_YCT2::afterDust() {
  if (++dustCount < DUST_SPOTS) return;
  dustCount = 0;
  isEarbudActDone = true;
  if (auto bud = zoom("earbud1")) bud->visible = true;
  removeDragObject();
  if (isGermActDone) {
    currentZoomObject = "earbud";
    clip("zoomPanel")->gotoAndPlay("goback");
  }
}

void Step_YCT2::startGermGlow() {
  if (dragObject || !standsAtEnd("zoomPanel")) return;
  rt::Stage* stage = rt::Stage::current();
  const double r = stage ? stage->services().random.next() : 0;
  // Picks a germ from "g1" up: with three germs, r = 0.5 gives int(1.5) + 1 = 2, so "g2". Without
  // a stage r is 0 and the pick is "g1".
  const std::string name = "g" + std::to_string(int(r * GERMS) + 1);
  auto germ = zoom("inpanel.germs." + name);
  if (germ && germ->currentFrame() == 1) {
    disarmGlow();
    handTo("h_" + name);
  } else {
    // The picked germ is already tapped, so the timer is armed again for another pick instead of
    // searching on at once.
    armGlow(5);
  }
}

void Step_YCT2::afterZoomPanel() {
  stopSound(SoundController_YCT2::SOUND_GERM);
  restPose();
  responseTime = 0;
  busy = false;
  if (currentZoomObject == "earbud" || currentZoomObject == "earbud1") {
    if (auto icon = iconOf("earbud")) icon->visible = true;
    if (isGermActDone && isEarbudActDone) {
      // Tested before setMark changes the mark to "check", so the star and the laugh come only
      // while the mark is still "blank".
      if (markShows("earbud", "blank")) {
        playStarAnim();
        playEffects("catlaugh");
        patientTo("laugh");
      }
      setMark("earbud", "check");
      unlock("eardrop");
    } else {
      // Unless both tasks are done, the germ count and both flags are cleared, even if one task
      // was finished.
      germCount = 0;
      isEarbudActDone = false;
      isGermActDone = false;
    }
  }
  GameState_T = "menu";
  handTo(1);
  if (dragObject) removeDragObject();
}
