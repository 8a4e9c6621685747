// The skin: the fan on the smoke, the injections on the three blisters, the sponge on the
// eleven dirt spots and the ointment on the seven small burns.

#include <algorithm>

#include "treatments/wcat/WCT1/Layout_WCT1.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
using namespace layout_wct1;

const Target* dustNamed(const std::string& name) {
  for (const Target& t : DIRT_AT)
    if (t.name == name) return &t;
  return nullptr;
}

std::string pathOf(const Target& t) { return std::string(t.part) + "." + std::string(t.name); }
}  // namespace

// ---- Fan ----

// Each area counts once, also over several drags: an area passed is moved away.
void Step_WCT1::fanMoving() {
  for (int i = 0; i < FAN_AREAS; ++i) {
    const std::string area = "hitf" + std::to_string(i + 1);
    if (!pointerOver(area)) continue;
    promptOff();
    hf[i] = true;
    park(area);
  }
  if (!std::all_of(std::begin(hf), std::end(hf), [](bool b) { return b; })) return;
  stopSound(SoundController_WCT1::SOUND_FAN);
  std::fill(std::begin(hf), std::end(hf), false);
  removeDragObject();
  isFanActDone = true;
  if (auto smoke = clip("smoke")) smoke->gotoAndStop(2);
  if (markShows("fan", "blank")) {
    if (auto arrow = clip("fanArrow")) arrow->gotoAndStop(1);
    playStarAnim();
    catTo("happy");
    playEffects("catlaugh");
  }
  if (auto icon = iconOf("fan")) icon->visible = true;
  setMark("fan", "check");
}

// ---- Injection ----

void Step_WCT1::dropInjection() {
  for (const Target& t : BLISTERS_AT) {
    const std::string bubble(t.name);
    if (!heldOver("hit" + bubble, "dghit")) continue;
    busy = true;
    promptOff();
    handTo(1);
    playEffects("injection");
    if (auto area = child("hit" + bubble)) area->mouseEnabled = false;
    if (auto syringe = clip("injection_" + bubble)) syringe->gotoAndStop(1);
    LineDraw = true;
    currentBubble = bubble;
    trace.arrow = "arr_" + bubble;
    trace.show(*this);
    removeDragObject();  // the icon stays hidden while this blister is under way
    return;
  }
}

// A move with nothing held over one of the arrow's two points.
void Step_WCT1::checkHits() {
  if (!LineDraw) return;
  trace.move(*this, strng);
  h1 = trace.lineCounter == 1;
}

void Step_WCT1::afterTrace() {
  playEffects("injectionstop");
  LineDraw = false;
  h1 = false;
  park("arr_" + currentBubble);
  if (auto syringe = clip("injection_" + currentBubble)) syringe->gotoAndPlay(2);
  const bool onLeg = currentBubble == "bubble1";
  playEffects(onLeg ? "catscream" : "cathurt");
  if (auto blister = part((onLeg ? "leg1." : "body.") + currentBubble)) blister->gotoAndPlay(2);
}

void Step_WCT1::afterInjection() {
  busy = false;
  promptOn();
  ++bubbleCount;
  if (auto icon = iconOf("injection")) icon->visible = true;
  setFlag("is" + currentBubble);
  if (auto area = child("hit" + currentBubble)) {
    starAt(*area);
    area->x = -1000;
  }
  if (bubbleCount < BUBBLES) return;
  bubbleCount = 0;
  finishTool("injection");
  unlock("ointment");
  catTo("happy");
  playEffects("catpos");
}

// ---- Sponge ----

// The spot under the finger is rubbed when the whole sponge lies on it; three rubs, over any
// spots, start one spot's wiping.
void Step_WCT1::spongeRubbing() {
  const Target* t = dustNamed(strng);
  if (!t) return;
  auto spot = part(pathOf(*t));
  if (!spot || spot->currentFrame() != 1 || !dragObject || !dragObject->hitTestObject(*spot))
    return;
  catTo("sad");
  responseTime = 0;
  promptOff();
  playEffects("towel");
  handTo(1);
  armGlow(5);
  if (++dustrubTimer < DUST_RUBS) return;
  dustrubTimer = 0;
  if (auto fresh = part(pathOf(*t))) fresh->gotoAndPlay(2);
}

void Step_WCT1::afterDustRemove(const std::string& dustName) {
  if (const Target* t = dustNamed(dustName))
    if (auto spot = part(pathOf(*t))) starAt(*spot);
  if (++dustCount < DUST_SPOTS) return;
  isSpongeActDone = true;
  finishTool("sponge");
  if (isOintmentActDone) unlock("foam");
  removeDragObject();
}

// ---- Ointment ----

// Every uncleared burn under the tip counts; each third rub fades the spot being looked at.
void Step_WCT1::applyCream() {
  for (const Target& t : BURNS_AT) {
    if (!dragObject) return;
    auto spot = part(pathOf(t));
    if (!spot || spot->currentFrame() != 1 || !heldOver("cat.incat." + pathOf(t), "dghit"))
      continue;
    promptOff();
    dragObject->gotoAndStop(2);
    handTo(1);
    armGlow(5);
    if (++spotrubTimer >= CREAM_RUBS) {
      spotrubTimer = 0;
      spot->alpha -= 0.5;
      if (spot->alpha > 0)
        poseProgress.fade("cat.incat." + pathOf(t), spot->alpha);
      else
        poseProgress.forget("cat.incat." + pathOf(t));
    }
    if (spot->alpha > 0) continue;
    const std::string name(t.name);
    if (name == "spot1" || name == "spot2" || name == "spot3") playEffects("catneg2");
    starAt(*spot);
    spot->gotoAndStop(2);
    setFlag("is" + name);
    if (++spotCount < BURN_SPOTS) continue;
    playEffects("laugh");
    catTo("happy");
    isOintmentActDone = true;
    removeDragObject();
    finishTool("ointment");
    if (isSpongeActDone) unlock("foam");
    return;
  }
}
