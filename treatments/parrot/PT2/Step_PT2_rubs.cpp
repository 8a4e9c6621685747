// The tools of the second tray: the ice on the two wounds, the spray on the four germs, the
// ointment on the three scratches, and the injection with its swipe.

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/sound/SoundController_PT2.hpp"

namespace {
using S = SoundController_PT2;
}  // namespace

// ---- The ice ----

void Step_PT2::afterIce(const std::string& name) {
  const int i = numberOf(name);
  if (i < 1 || i > WOUNDS || iswound[std::size_t(i)]) return;
  armGlow(5);
  iswound[std::size_t(i)] = true;
  if (auto w = part(wound(i))) burstAt(*w);
  if (++spotCount < WOUNDS) return;
  spotCount = 0;
  isIceActDone = true;
  finishTool("ice");
  unlock("bandage");
  if (holding("Dice")) removeDragObject();
  playEffects("laugh");
  patientTo("happy");
}

// ---- The spray ----

void Step_PT2::afterBugDrop(const std::string& germ) {
  const int i = numberOf(germ);
  if (i < 1 || i > GERMS || isg[std::size_t(i)]) return;
  isg[std::size_t(i)] = true;
  if (auto g = part("body." + germ)) burstAt(*g);
  if (++bugCount < GERMS) return;
  stopSound(S::SOUND_SPRAY);
  bugCount = 0;
  isBugActDone = true;
  if (holding("Dbugspray")) removeDragObject();
  finishTool("bugspray");
  playEffects("laugh");
  patientTo("happy");
}

// ---- The ointment ----

void Step_PT2::creamStep(const std::string& target) {
  const int i = numberOf(target);
  auto s = clip(target);
  if (i < 1 || i > SCRATCHES || !s) return;
  const std::size_t k = std::size_t(i);
  scrAlpha[k] -= FADE_STEP;
  s->alpha = scrAlpha[k];
  if (scrAlpha[k] > 0) return;
  isscr[k] = true;
  burstAt(*s);
  s->gotoAndStop("blank");
  if (++scratchCount < SCRATCHES) return;
  if (holding("Dointment")) removeDragObject();
  isCreamActDone = true;
  scratchCount = 0;
  finishTool("ointment");
  patientTo("happy");
}

// ---- The injection ----

void Step_PT2::dropInjection() {
  if (isInjectionActDone || !heldOver("injectionhit")) return;
  promptOff();
  busy = true;
  isWait = false;
  playEffects("injection");
  handTo(1);
  if (auto s = clip("injection1")) s->gotoAndStop(1);
  removeDragObject();
  trace.show(*this);
  playEffects("squeak");
  patientTo("sing1");
}

void Step_PT2::afterTrace() {
  stopSound(S::SOUND_INJECTION);
  if (auto s = clip("injection1")) s->gotoAndPlay(2);
  playEffects("hurt");
  patientTo("legup");
}

void Step_PT2::afterInjection() {
  busy = false;
  // The syringe goes: its icon is back in the tray.
  if (auto s = clip("injection1")) s->gotoAndStop("blank");
  isInjectionActDone = true;
  finishTool("injection");
  patientTo("sad");
}
