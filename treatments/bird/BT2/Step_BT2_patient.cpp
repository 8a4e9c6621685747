// The steps done on the budgie itself: the brush over the seventeen dust spots, the head scan
// ended by a tap on the head, and the three shocks.

#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

using S = SoundController_BT2;

// ---- The brush ----

void Step_BT2::afterDustRemove(const std::string& dustName) {
  // The number follows the four letters, so "dust12" gives 12; stoi throws when no number stands
  // there, so the name must be a spot's.
  const int i = std::stoi(dustName.substr(4));
  // A spot counts once: a second report of the same number is dropped, so dustCount reaches
  // DUST_SPOTS only when seventeen different spots are gone.
  if (i < 1 || i > DUST_SPOTS || isdust[std::size_t(i)]) return;
  isdust[std::size_t(i)] = true;
  brushedAway[std::size_t(i)] = true;
  armGlow(5);
  if (++dustCount < DUST_SPOTS) return;
  isBrushActDone = true;
  finishTool("brush");
  if (holding("Dbrush")) removeDragObject();
  if (patientPose() == "normal") {
    playEffects("laugh");
    patientTo("happy");
  }
}

// ---- The head scan ----

void Step_BT2::dropScanner() {
  if (isScannerActDone || !heldOver("bird.hit")) return;
  promptOff();
  busy = true;
  handTo(1);
  patientTo("scannercome");
  removeDragObject();
}

void Step_BT2::startScan() {
  // The scan loops and calls this once a pass, so the hint hand first points at the head in the
  // second pass.
  if (++scanCount >= 2) handTo("h_head");
}

void Step_BT2::liftScanner() {
  stopSound(S::SOUND_BUZZER);
  handTo(1);
  patientTo("scannergoback");
}

void Step_BT2::afterScan() {
  promptOn();
  busy = false;
  isScannerActDone = true;
  if (auto icon = iconOf("scanner")) icon->visible = true;
  setMark("scanner", "check");
  unlock("linker");
  patientTo("sleep");
  playStarAnim();
}

// ---- The shocks ----

void Step_BT2::giveShock() {
  if (isShockActDone || !heldOver("bird.hit")) return;
  promptOff();
  handTo(1);
  busy = true;
  patientTo("shock");
  removeDragObject();
  handTo("h_shock");
  if (auto bar = child("shockbar")) bar->visible = true;
  isShock = true;
}

void Step_BT2::oneShock() {
  playSound(S::SOUND_BREATH);
  isClickable = true;
  handTo(1);
  isShock = false;
  playEffects("shockmachine");
  // Frame 1 of the pose waits; playing from 2 runs one shock to the pose's last frame, which calls
  // afterShock.
  if (auto pose = inbird()) pose->gotoAndPlay(2);
  ++shockCount;
  // The sum is capped at totalFrames, so a full gauge stays on its last frame.
  if (auto bar = clip("shockbar"))
    bar->gotoAndStop(std::min(bar->currentFrame() + SHOCK_GAUGE_STEP, bar->totalFrames()));
}

void Step_BT2::afterShock() {
  stopSound(S::SOUND_SHOCKMACHINE);
  isClickable = false;
  // oneShock has already counted this shock: with three to give, 1 and 2 arm the next tap and 3
  // goes on to the end.
  if (shockCount < SHOCKS) {
    isShock = true;
    handTo("h_shock");
    return;
  }
  stopSound(S::SOUND_BREATH);
  busy = false;
  isShockActDone = true;
  isShock = false;
  if (auto bar = child("shockbar")) bar->visible = false;
  if (auto icon = iconOf("shockmachine")) icon->visible = true;
  setMark("shockmachine", "check");
  unlock("bandage");
  openBandagePanel();
  playStarAnim();
}
