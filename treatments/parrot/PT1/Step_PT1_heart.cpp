// The heart monitor's three readings, the shock machine's three shocks, the ice on the three
// sore spots of the head, and the head bandage with its colours and the scissors.

#include <algorithm>

#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/props/Props_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace {
using S = SoundController_PT1;
constexpr int kReadings[] = {10, 25, 10};  // what the screen shows after each reading
}  // namespace

// ---- The heart monitor ----

void Step_PT1::checkHearbeat() {
  if (!markShows("heartmachine", "blank") || !heldOver("hitheart")) return;
  GameState_T = "heartMachine";
  promptOff();
  isClickable = true;
  busy = true;
  handTo(1);
  ++chkrateCount;
  if (chkrateCount == 2) {
    playEffects("fastbeat");
  } else {
    playEffects("slowbeat");
    if (chkrateCount == READINGS) playEffects("moniter");
  }
  if (auto m = clip("ratemoniter")) m->gotoAndStop(1);
  if (auto m = child("heartmachine1")) m->visible = true;
  isRateCheck = true;
  removeDragObject();
}

void Step_PT1::readingBlock() {
  if (!isRateCheck) return;
  // Behind the exit question the reading waits to its end: a monitor hung on the finger there
  // would keep the question's buttons from answering.
  if (rateCount + 1 >= READING_FRAMES && GameState_T == "exitPopup") return;
  // Nine passes only count; the tenth ends the reading. While the exit question is open the check
  // above holds rateCount at 9, so the reading ends on the first pass after it closes.
  if (++rateCount < READING_FRAMES) return;
  isRateCheck = false;
  rateCount = 0;
  if (auto m = child("heartmachine1")) m->visible = false;
  busy = false;
  // A reading that ends after the shocks shows the present rate and leaves the tool's mark and the
  // unlocking alone.
  if (isShockActDone) {
    promptOn();
    for (int id : {S::SOUND_MONITER, S::SOUND_FASTBEAT, S::SOUND_SLOWBEAT}) stopSound(id);
    showRate(heartBeat);
    if (auto m = clip("ratemoniter")) m->gotoAndStop("blank");
    return;
  }
  // The clamp keeps the index inside kReadings: counts 1, 2 and 3 give 10, 25 and 10, and a higher
  // count would still read the last entry.
  const int reading = std::clamp(chkrateCount, 1, READINGS);
  showRate(kReadings[reading - 1]);
  if (reading < READINGS) {
    attachHeartMachine();
    return;
  }
  isClickable = false;
  for (int id : {S::SOUND_MONITER, S::SOUND_FASTBEAT, S::SOUND_SLOWBEAT}) stopSound(id);
  if (markShows("heartmachine", "blank")) {
    GameState_T = "menu";
    unlock("shockmachine");
    finishTool("heartmachine");
  }
}

void Step_PT1::attachHeartMachine() {
  stopSound(S::SOUND_FASTBEAT);
  stopSound(S::SOUND_SLOWBEAT);
  busy = false;
  attachByCode("Dheartmachine");
  armGlow(5);
  SetHand();
}

// Sounds the alarm from the third drop of the heart machine, when chkrateCount reaches 3, until
// afterShock sets isShockActDone.
void Step_PT1::monitorBeat() {
  if (chkrateCount >= READINGS && !isShockActDone) playEffects("moniter");
}

// ---- The shock machine ----

void Step_PT1::giveShock() {
  if (!heldOver("hitheart") || isShockActDone) return;
  promptOff();
  busy = true;
  for (const char* n : {"shockbar", "shockmachine1"})
    if (auto c = child(n)) c->visible = true;
  removeDragObject();
  // While isShock is up the machine waits for a press; pressShockMachine takes it down for the
  // length of a shock, and afterShock raises it again for the next.
  isShock = true;
  handTo("h_shockmachine");
}

void Step_PT1::pressShockMachine() {
  handTo(1);
  isShock = false;
  canIncrease = true;
  playEffects("shockmachine");
  isWait = false;
  patientTo("shock");
  ++shockCount;
  if (auto bar = clip("shockbar"))
    bar->gotoAndStop(bar->currentFrame() + ShockBar_PT1::FRAMES_PER_SHOCK);
}

// canIncrease limits this to the time between pressShockMachine and afterShock. Each pass asks for
// 3 more than heartBeat, so 10 becomes 13.
void Step_PT1::rateBlock() {
  if (canIncrease) showRate(heartBeat + RATE_STEP);
}

void Step_PT1::afterShock() {
  stopSound(S::SOUND_SHOCKMACHINE);
  canIncrease = false;
  // Shocks 1 and 2 end here, waiting for another press; the third goes on to hide the machine and
  // unlock the next three tools.
  if (shockCount < SHOCKS) {
    isShock = true;
    handTo("h_shockmachine");
    patientTo("sad");
    return;
  }
  busy = false;
  stopSound(S::SOUND_MONITER);
  isShockActDone = true;
  isShock = false;
  for (const char* n : {"shockmachine1", "shockbar"})
    if (auto c = child(n)) c->visible = false;
  if (auto m = clip("ratemoniter")) m->gotoAndStop("blank");
  for (const char* tool : {"injection", "eyedrop", "ice"}) unlock(tool);
  finishTool("shockmachine");
  playEffects("laugh");
  patientTo("happy");
}

// ---- The ice ----

void Step_PT1::iceRubbing() {
  if (strng.rfind("sp", 0) != 0) return;
  auto spot = part("head." + strng);
  if (!spot || !dragObject || !dragObject->hitTestObject(*spot) || spot->currentLabel() == "end")
    return;
  promptOff();
  if (spot->currentFrame() == 1) playEffects("ice");
  isWait = false;
  handTo(1);
  armGlow(10);
  // Each third counted pass cools a spot by one frame. The spots share the counter: two passes on
  // sp1 and then one on sp2 move sp2.
  if (++icerubTimer < RUBS_PER_FRAME) return;
  icerubTimer = 0;
  const int i = strng.back() - '0';
  if (i < 1 || i > SPOTS) return;
  spFr[std::size_t(i)] = spot->currentFrame() + 1;
  spot->gotoAndStop(spFr[std::size_t(i)]);  // its cooled frame tells afterIce
}

// A spot counts once: issp keeps a repeated call from raising spotCount. The name must not be
// empty, as its last character is the index, "sp3" giving 3.
void Step_PT1::afterIce(const std::string& spot) {
  const int i = spot.back() - '0';
  if (i < 1 || i > SPOTS || issp[std::size_t(i)]) return;
  issp[std::size_t(i)] = true;
  if (auto s = part("head." + spot)) burstAt(*s);
  ++spotCount;
  armGlow(5);
  if (spotCount < SPOTS) return;
  stopSound(S::SOUND_ICE);
  spotCount = 0;
  isIceActDone = true;
  finishTool("ice");
  unlock("bandage");
  if (holding("Dice")) removeDragObject();
  promptOn();
  if (auto h = child("parrot.headhit")) h->mouseEnabled = true;
}

// ---- The bandage and the scissors ----

void Step_PT1::dropBandage() {
  if (!heldOver("parrot.headhit") || isScissorActDone) return;
  busy = true;
  isWait = false;
  handTo(1);
  playEffects("bandage");
  if (auto h = head()) h->gotoAndStop(2);
  currentBandage = "default";
  if (auto inb = part("head.bandage1.inb")) inb->gotoAndStop("default");
  removeDragObject();
  playEffects("popup");
  bandagePanel.open(*this);
}

void Step_PT1::openBandageColours() {
  auto b = part("head.bandage1");
  // Frame 1 is the uncut bandage: dropScissor plays it from 2, so the colours can't be opened once
  // the cut has begun.
  if (!b || b->currentFrame() != 1 || isScissorActDone || bandagePanel.isOpen(*this)) return;
  if (auto i = iconOf("bandage")) i->visible = false;
  bandagePanel.open(*this);
}

void Step_PT1::selectBandage(const std::string& color) {
  isBandageActDone = true;
  currentBandage = color;
  if (auto inb = part("head.bandage1.inb"); inb && inb->hasLabel(color)) inb->gotoAndStop(color);
  bandagePanel.close(*this);
}

// Closing the panel without a colour also counts: the bandage keeps its present look, and
// isBandage asks scissorsTrayBlock for the tray.
void Step_PT1::afterBandagePanel() {
  isBandageActDone = true;
  isBandage = true;
  if (auto i = iconOf("bandage")) i->visible = true;
}

void Step_PT1::scissorsTrayBlock() {
  if (!isBandage) return;
  isBandage = false;
  busy = true;
  // The tray starts only from its frame 1, so choosing a colour again with the tray already out
  // doesn't replay its entrance.
  if (auto t = clip("tray"); t && t->currentFrame() == 1) t->gotoAndPlay(2);
}

void Step_PT1::dropScissor() {
  if (!heldOver("parrot.headhit")) return;
  busy = true;
  playEffects("scissor");
  handTo(1);
  if (auto s = clip("tray.intray.scissor")) s->filters.clear();
  if (auto b = part("head.bandage1")) b->gotoAndPlay(2);
  holdPose();  // the cut plays inside the pose: a laugh's end waits for it
  removeDragObject();
}

// From here on isScissorActDone turns away dropBandage and openBandageColours. The releasePose at
// the end pairs with the holdPose in dropScissor.
void Step_PT1::afterScissor() {
  busy = false;
  isScissorActDone = true;
  isBandageActDone = false;
  if (auto t = clip("tray")) t->gotoAndPlay("goback");
  finishTool("bandage");
  playEffects("laugh");
  patientTo("happy");  // asked for last: it replaces a pose that waited for the cut
  releasePose();
}
