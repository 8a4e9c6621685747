// The towel on the dust, and the two pairs of tweezers that take the thorns and the glass
// splinters out and carry each to the tray.

#include "rt/stage.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"

rt::Point Step_TT2::pointerInScene() const {
  rt::Stage* s = stage() ? stage() : rt::Stage::current();
  return s ? globalToLocal(s->pointer()) : rt::Point{};
}

// ---- The towel ----

void Step_TT2::afterSpotClean(const std::string& path) {
  if (auto spot = child(path)) burstAt(*spot);
  isd[numberOf(path)] = true;
  if (++dustCount < DUST_SPOTS) return;
  isTowelActDone = true;
  removeDragObject();
  finishTool("towel");
}

// ---- The tweezers ----

// A move with the empty tweezers: the first item, in number order, under their tip is taken.
void Step_TT2::pickWith(Tweezers& t) {
  if (t.attached) return;
  for (int i = 1; i <= t.items; ++i) {
    auto item = clip(itemPath(t, i));
    if (!item || item->currentFrame() != 1 || !heldOver("hit" + t.item + n(i), "dghit")) continue;
    if (t.pickTakesGlowOff) removeBGlow();
    if (t.pickStopsPrompt) promptOff();
    handTo(1);
    if (auto hit = child("hit" + t.item + n(i))) {
      burstAt(*hit);
      hit->x = PARKED_X;
    }
    t.picked[std::size_t(i)] = true;
    t.current = i;
    item->gotoAndStop("blank");
    playEffects("removeneedle");
    playEffects(t.scream);
    patientTo("legup");
    if (auto tray = clip("tray")) {
      tray->mouseEnabled = true;
      tray->gotoAndPlay(2);
      if (auto in = tray->childAs<rt::Clip>("intray")) in->gotoAndStop(t.trayLabel);
    }
    if (auto home = clip(t.loaded())) {
      if (auto held = home->childAs<rt::Clip>("inglass")) held->gotoAndStop(t.item + n(i));
      const rt::Point p = pointerInScene();
      home->x = p.x;
      home->y = p.y;
      home->visible = true;
    }
    t.attached = true;
    removeDragObject();
    attachLoaded(t);
    return;
  }
}

void Step_TT2::attachLoaded(Tweezers& t) {
  GameState_T = "pause";
  auto home = clip(t.loaded());
  if (auto twin = clip(t.loadedTwin())) {
    if (auto held = twin->childAs<rt::Clip>("inglass"))
      if (auto shown = home ? home->childAs<rt::Clip>("inglass") : nullptr)
        held->gotoAndStop(shown->currentFrame());
  }
  attachByCode(t.loadedTwin(), pointerInScene());
  t.carry.pick();
  // If play ends while the item rides on the finger, the put-away at the end shows this
  // picture again where the item was picked.
  targetObject = home;
  if (home) home->visible = false;
  currentZoomObject = t.loaded();
  canGlow = true;
  SetHand();
}

// The loaded tweezers have reached the tray: the item falls in.
void Step_TT2::afterInTray(Tweezers& t) {
  GameState_T = "menu";
  promptOn();
  playEffects("putthron");
  if (auto slot = clip("tray.intray." + t.item + n(t.current))) slot->gotoAndPlay(2);
  ++t.count;
  if (t.count < t.items) {
    attachEmpty(t);
    return;
  }
  t.done = true;
  patientTo("normal");
  finishTool(t.icon);
  for (const std::string& next : t.unlocks) unlock(next);
}

// The empty tweezers go back on the finger for the next item; their icon stays away.
void Step_TT2::attachEmpty(Tweezers& t) {
  attachByCode(t.twin(), pointerInScene());
  targetObject = iconOf(t.icon);
  currentZoomObject = t.icon;
  canGlow = true;
}

// The tray is out of sight again: the tweezers may pick the next item.
void Step_TT2::afterTrayOut() {
  thorns.attached = false;
  splinters.attached = false;
}
