// The wing clip (the wing panel's feathers and clip, then the clip taken off the wing and
// carried into the bin) and the bandages (one on each cooled wound with its colour, then each
// tapped off into the bin).

#include "treatments/framework/TargetNumber.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"

namespace {
const char* const kSlots[] = {"inredwing", "ingreenwing", "inbluewing"};
const char* const kFeathers[] = {"redwing", "greenwing", "bluewing"};
const char* const kWingTwins[] = {"Dredwing", "Dgreenwing", "Dbluewing", "Dclip1"};
const char* const kBins[] = {"frontdustbin", "backdustbin"};

}  // namespace

// ---- The wing clip ----

void Step_PT2::dropClip() {
  if (!markShows("clip", "blank") || !heldOver("hitwing")) return;
  promptOff();
  isWait = false;
  busy = true;
  handTo(1);
  removeDragObject();  // its icon stays away until the wing panel has closed
  wingPanel.open(*this);
}

void Step_PT2::hideWingSlots() {
  for (const char* slot : kSlots) slotShows("wingPanel.inpanel.inwings." + std::string(slot), 0);
}

// A feather in its place at `alpha` (0: the place empty); the gap's words show only while no
// feather lies over them.
void Step_PT2::slotShows(const std::string& slot, double alpha) {
  if (auto s = child(slot)) {
    s->visible = alpha > 0;
    if (alpha > 0) s->alpha = alpha;
  }
  if (auto gap = child(slot + "Gap")) gap->visible = alpha <= 0;
}

void Step_PT2::wingPanelOpened() {
  playEffects("highlight");
  for (const char* f : kFeathers)
    if (auto icon = child("wingPanel.inpanel." + std::string(f))) icon->filters = {gf};
  hideWingSlots();
  // The close-up shows the wing's wound as the parrot has it.
  if (iswound[1]) {
    const bool bandaged = isbandage[1];
    if (auto w = clip("wingPanel.inpanel.inwings.wound1"))
      w->gotoAndStop(bandaged ? "blank" : "end");
    if (auto b = clip("wingPanel.inpanel.inwings.inbandage");
        bandaged && b && b->hasLabel(Cbandage[1]))
      b->gotoAndStop(Cbandage[1]);
  }
  wingPanel.opened(*this);
}

void Step_PT2::showSlotPreview(const std::string& slot) {
  if (auto s = child(slot); s && !s->visible) slotShows(slot, 0.5);
}

void Step_PT2::dropClip1() {
  if (!wingPuzzle.solved() || !heldOver("wingPanel.inpanel.inwings")) return;
  isClipActDone = true;
  if (auto c = child("wingPanel.clip1")) c->filters.clear();
  handTo(1);
  if (auto w = clip("wingPanel.inpanel.inwings")) w->gotoAndStop(2);
  removeDragObject();
  if (auto p = clip("wingPanel")) p->gotoAndPlay("goback");
}

void Step_PT2::afterWingPanel() {
  wingCount = 0;
  isWingActDone = false;
  if (!isClipActDone) {
    busy = false;
    if (auto i = iconOf("clip")) i->visible = true;
  } else {
    isClip = true;  // the clip is on the wing: now it comes off, and every other tool waits
    cglowCount = 0;
  }
  handTo(1);
  for (const char* twin : kWingTwins)
    if (holding(twin)) removeDragObject();
  GameState_T = "menu";
}

void Step_PT2::clipRemovalHint() {
  if (!isClip || ++cglowCount < CLIP_HINT_FRAMES) return;
  cglowCount = 0;
  handTo("h_removeclip");
  if (auto h = child("hitclip")) {
    h->visible = true;
    h->mouseEnabled = true;
  }
}

void Step_PT2::takeClipOff() {
  isClip = false;
  handTo(1);
  isClipActDone = false;
  isClipRemoved = true;
  for (const char* bin : kBins)
    if (auto b = clip(bin)) b->gotoAndStop(2);
  if (auto wing = part("wing")) wing->gotoAndStop(3);
}

void Step_PT2::putClipBack() {
  isClipRemoved = false;
  isClipActDone = true;
  isClip = true;
  cglowCount = 0;
  for (const char* bin : kBins)
    if (auto b = clip(bin)) b->gotoAndStop(1);
  if (auto wing = part("wing")) wing->gotoAndStop(2);
}

void Step_PT2::dropClipInDustbin() {
  if (!pointerOver("frontdustbin")) return;
  busy = true;
  handTo(1);
  if (auto b = clip("frontdustbin")) b->gotoAndStop(3);
  removeDragObject();
}

void Step_PT2::afterClipDropInDustbin() {
  for (const char* bin : kBins)
    if (auto b = clip(bin)) b->gotoAndStop(1);
  busy = false;
  finishTool("clip");
  patientTo("happy");
}

// ---- The bandages ----

void Step_PT2::applyBandage() {
  if (strng.rfind("wound", 0) != 0) return;
  const int i = strng.back() - '0';
  if (i < 1 || i > WOUNDS) return;
  const std::size_t k = std::size_t(i);
  auto w = part(wound(i));
  if (!w || w->currentLabel() != "end" || !iswound[k] || isbandage[k]) return;
  promptOff();
  busy = true;
  disarmGlow();
  handTo(1);
  playEffects("bandage");
  w->gotoAndStop("blank");
  if (auto b = part(bandage(i))) b->gotoAndStop("default");
  currentBandage = i;
  Cbandage[k] = "default";
  BandageArray.push_back(i);
  isbandage[k] = true;
  ++bandageCount;
  removeDragObject();  // its icon stays away until the colour panel has closed
  bandagePanel.open(*this);
}

void Step_PT2::selectBandage(const std::string& color) {
  if (currentBandage < 1 || currentBandage > WOUNDS) return;
  Cbandage[std::size_t(currentBandage)] = color;
  // Looked up in the pose shown now: the parrot may have changed pose while the panel was open.
  if (auto b = part(bandage(currentBandage)); b && b->hasLabel(color)) b->gotoAndStop(color);
  if (auto copy = clip("bandage" + n(currentBandage)); copy && copy->hasLabel(color))
    copy->gotoAndStop(color);
  bandagePanel.close(*this);
}

void Step_PT2::afterBandagePanel() {
  if (auto i = iconOf("bandage")) i->visible = true;
  busy = false;
  if (bandageCount < WOUNDS || isBandage || isBandageActDone) return;
  isWait = false;
  isBandage = true;
  isBandageActDone = true;
  bglowCount = 0;
}

void Step_PT2::tapBandage(int i) {
  const std::size_t k = std::size_t(i);
  if (busy || !isbandage[k] || Cbandage[k] == "blank") return;
  if (!isBandage) {
    // Before both are on, a tap on a bandage opens its colours again.
    playEffects("popup");
    currentBandage = i;
    bandagePanel.open(*this);
    return;
  }
  if (!clickbandage[k] || !bin.start(*this, clip("bandage" + n(i)))) return;
  playEffects("removebandage");
  ++removebandageCount;
  if (auto b = part(bandage(i))) {
    b->filters.clear();
    b->gotoAndStop("blank");
  }
  Cbandage[k] = "blank";
  clickbandage[k] = false;
}

void Step_PT2::lightNextBandage() {
  if (!isBandage || ++bglowCount < BANDAGE_GLOW_FRAMES) return;
  bglowCount = 0;
  if (BandageArray.empty()) return;
  const int i = BandageArray.front();
  BandageArray.erase(BandageArray.begin());
  clickbandage[std::size_t(i)] = true;
  if (auto b = part(bandage(i))) b->filters = {gf};
}

// A bandage has landed in the bin.
void Step_PT2::onMotionFinish() {
  if (removebandageCount < WOUNDS) return;
  isWait = true;
  isBandage = false;
  removebandageCount = 0;
  finishTool("bandage");
  playEffects("laugh");
  patientTo("happy");
}
