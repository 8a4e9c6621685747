// The heart's care in its close-up: the monitor's three readings, the shock machine's three
// shocks; and the ball: a toy picked in the toy panel and let go in the tank.

#include <algorithm>

#include "rt/text_field.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/patient/Layout_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"

namespace {
using S = SoundController_FT1;
}  // namespace

// ---- The close-up ----

void Step_FT1::openZoom(const std::string& subject) {
  const bool prompt = isWaitP;
  currentZoomObject = subject;
  if (auto i = iconOf(subject)) i->visible = false;
  zoomPanel.open(*this);
  if (subject == "shockmachine") isWaitP = prompt;  // the shocks leave the idle prompt running
  // inpanel is placed from the close-up's frame 2 on, so it is looked up after open().
  if (auto in = clip("zoomPanel.inpanel")) in->gotoAndStop(subject);
}

void Step_FT1::zoomOpened() {
  playEffects("heartbeat");
  if (currentZoomObject == "heartmachine")
    attachHeatMachine();
  else if (currentZoomObject == "shockmachine")
    attachShockMachine();
}

// Both ways of closing end here, so the Done flags tell a finished step from a broken-off one.
// Finishing opens the next work: the monitor unlocks the shock machine, the shock machine unlocks
// the medicine and the ball.
void Step_FT1::afterZoomPanel() {
  stopSound(S::SOUND_HEARTBEAT);
  if (currentZoomObject == "heartmachine") {
    if (isHeartActDone && markShows("heartmachine", "blank")) {
      isClickable = false;
      finishTool("heartmachine");
      unlock("shockmachine");
    }
  } else if (currentZoomObject == "shockmachine") {
    if (isShockActDone) {
      if (markShows("shockmachine", "blank")) {
        stopSound(S::SOUND_MONITER);
        if (auto r = clip("ratemachine")) r->gotoAndStop("blank");
        patientTo("normal");
        finishTool("shockmachine");
        unlock("medicine");
        unlock("ball");
      }
    } else {
      // Closed before the third shock: the next opening gives a fresh series.
      showRate(READING_VALUES[READINGS - 1]);
      if (auto i = iconOf("shockmachine")) i->visible = true;
      for (const char* n : {"shockmachine1", "shockbar"})
        if (auto c = child(n)) c->visible = false;
      // Each shock moves the bar on from where it stands, so a fresh series needs it back at frame
      // 1.
      if (auto bar = clip("shockbar")) bar->gotoAndStop(1);
      shockCount = 0;
      chkrateCount = 0;
    }
  }
  handTo(1);
  // These tools stay on the finger when it lets go, so closing has to take them off.
  if (holding("Dheartmachinetool") || holding("Dshockmachinetool")) removeDragObject();
  zoomPanel.closed(*this);
}

void Step_FT1::showRate(int rate) {
  heartBeat = rate;
  if (auto t = childAs<rt::TextField>("ratemachine.rateTemp")) t->text = std::to_string(rate);
}

void Step_FT1::stopHeartWork() {
  isRateCheck = false;
  rateCount = 0;
  isShock = false;
  // Only a shock in progress has its climb undone: the rate goes back to 35, the last reading.
  if (canIncrease) {
    canIncrease = false;
    showRate(READING_VALUES[READINGS - 1]);
  }
  stopSound(S::SOUND_SHOCKMACHINE);
  // Frame 1 stops the clip before its last frame, so a shock cut short does not reach afterShock.
  if (auto fish = clip("zoomPanel.inpanel.infish")) fish->gotoAndStop(1);
}

// ---- The heart monitor ----

void Step_FT1::attachHeatMachine() {
  if (auto spot = child("zoomPanel.inpanel.redspot")) spot->visible = true;
  attachByCode("Dheartmachinetool");
  // It waits at the heart's side until the finger moves it.
  if (auto twin = clip("Dheartmachinetool"); twin && holding("Dheartmachinetool")) {
    twin->x = layout_ft1::monitorStart.x;
    twin->y = layout_ft1::monitorStart.y;
  }
}

void Step_FT1::checkHeartbeat() {
  if (!zoomAtEnd() || !heldOver("zoomPanel.hitheart", "dghit")) return;
  isClickable = true;
  ++chkrateCount;
  handTo(1);
  if (auto spot = child("zoomPanel.inpanel.redspot")) spot->visible = false;
  if (auto r = clip("ratemachine")) r->gotoAndStop(1);
  if (auto m = child("heartmachine1")) m->visible = true;
  isRateCheck = true;
  // With the tool off the finger, further moves cannot count the same touch again.
  removeDragObject();
}

void Step_FT1::readingBlock() {
  if (!isRateCheck || !zoomAtEnd()) return;
  // Nine passes only count; the tenth gives the reading. While the close-up is not fully open the
  // count stands still.
  if (++rateCount < READING_FRAMES) return;
  isRateCheck = false;
  rateCount = 0;
  if (auto m = child("heartmachine1")) m->visible = false;
  // Touches 1, 2 and 3 give 10, 20 and 35; the clamp keeps the index between 0 and 2 whatever the
  // count.
  const int reading = std::clamp(chkrateCount, 1, READINGS);
  showRate(READING_VALUES[reading - 1]);
  if (reading < READINGS) {
    attachHeatMachine();
    return;
  }
  isHeartActDone = true;
  stopSound(S::SOUND_HEARTBEAT);
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
  if (auto i = iconOf("heartmachine")) i->visible = true;
}

void Step_FT1::monitorBeat() {
  if (chkrateCount == READINGS) playEffects("moniter");
}

// ---- The shock machine ----

void Step_FT1::attachShockMachine() { attachByCode("Dshockmachinetool"); }

// Gives no shock yet: it lays the machine on the heart and sets isShock, which lets a tap on
// shockmachine1 through to pressShockMachine.
void Step_FT1::giveShock() {
  if (isShockActDone || !heldOver("zoomPanel.hitheart", "dghit")) return;
  handTo(1);
  if (auto spot = child("zoomPanel.inpanel.redspot")) spot->visible = false;
  for (const char* n : {"shockbar", "shockmachine1"})
    if (auto c = child(n)) c->visible = true;
  removeDragObject();
  isShock = true;
  handTo("h_shockmachine");
}

void Step_FT1::pressShockMachine() {
  handTo(1);
  // Refuses further taps until afterShock sets it again, so shocks cannot overlap.
  isShock = false;
  canIncrease = true;
  playEffects("shockmachine");
  if (auto fish = clip("zoomPanel.inpanel.infish")) fish->gotoAndPlay(2);
  ++shockCount;
  // From frame 1 the three shocks lead to 11, 21 and 31.
  if (auto bar = clip("shockbar")) bar->gotoAndStop(bar->currentFrame() + SHOCK_BAR_STEP);
}

void Step_FT1::rateBlock() {
  // The first shock climbs from the last reading: 35, 37, 39 and so on, 2 for each pass. The next
  // shock climbs on from where this one stopped.
  if (canIncrease) showRate(heartBeat + RATE_STEP);
}

void Step_FT1::afterShock() {
  stopSound(S::SOUND_SHOCKMACHINE);
  canIncrease = false;
  if (shockCount < SHOCKS) {
    isShock = true;
    handTo("h_shockmachine");
    return;
  }
  stopSound(S::SOUND_HEARTBEAT);
  isShockActDone = true;
  isShock = false;
  for (const char* n : {"shockmachine1", "shockbar"})
    if (auto c = child(n)) c->visible = false;
  if (auto i = iconOf("shockmachine")) i->visible = true;
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
}

// ---- The ball ----

void Step_FT1::selectToy(const std::string& toy) {
  toyName = toy;
  // Without a matching label the icon keeps its frame; on frame 1 the ball cannot be picked up.
  if (auto b = iconOf("ball"); b && b->hasLabel(toy)) b->gotoAndStop(toy);
  toyPanel.close(*this);
}

void Step_FT1::dropBall() {
  if (!heldOver("tank.hit")) return;
  promptOff();
  busy = true;
  handTo(1);
  patientTo("ballplay");
  removeDragObject();
}

void Step_FT1::afterBallPlay() {
  stopSound(S::SOUND_BALL);
  // The first two passes of the play return with busy still set; the third ends the step.
  if (++playCount < PLAY_PASSES) return;
  playCount = 0;
  busy = false;
  isBallActDone = true;
  if (auto b = iconOf("ball")) b->visible = true;
  finishTool("ball");
  patientTo("normal");
}
