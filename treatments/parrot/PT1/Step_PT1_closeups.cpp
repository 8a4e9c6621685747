// The steps in the two close-ups: the injection that leads to the blood test in the drop panel,
// the blood bag whose line is led over four marks in its zoom, and the eye drops, mixed in the
// drop panel's glass and then given one drop an eye.

#include "rt/stage.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace {
using S = SoundController_PT1;
// A piece on the finger bears "D" before its name in the panel. givePieceBack looks for these
// names, and dropTestDrop cuts the "D" off to find the dropper.
const char* const kPanelTwins[] = {"Dpinktube",     "Dgreentube", "Dbluetube",
                                   "Dpurpleflask",  "Dredflask",  "Dorangebottle",
                                   "Dpurplebottle", "Dblooddrop", "Dyellowdrop"};
}  // namespace

// ---- The injection ----

void Step_PT1::dropInjection() {
  if (isInjectionActDone || !heldOver("parrot.hit")) return;
  promptOff();
  busy = true;
  playEffects("injection");
  handTo(1);
  if (auto s = clip("injection1")) {
    s->visible = true;
    s->gotoAndStop(1);
  }
  removeDragObject();
  trace.show(*this);
  isWait = false;
  patientTo("sing1");
  playEffects("squeak");
  GameState_T = "pause";
}

void Step_PT1::afterTrace() {
  stopSound(S::SOUND_INJECTION);
  playEffects("scream");
  if (auto s = clip("injection1")) s->gotoAndPlay(2);
  isClickable = true;
}

// Opens the blood test but leaves isInjectionActDone false: the injection counts as done only once
// the test's result shows, in afterBloodTest.
void Step_PT1::afterInjection() {
  busy = false;
  currentZoomObject = "bloodtest";
  unlock("slideChk");
  patientTo("sad");
  dropMode = "bloodtest";
  dropPanel.open(*this);
}

// ---- The drop panel ----

void Step_PT1::dropPanelArrived() {
  isClickable = false;
  stopSound(S::SOUND_MONITER);
  stopSound(S::SOUND_FASTBEAT);
  playEffects("highlight");
  if (auto in = clip("dropPanel.inpanel")) {
    // dropMode is also the label of a frame of the inside clip, so it has to be set before the
    // panel is opened, as afterInjection and openMixing do.
    in->gotoAndStop(dropMode);
    if (dropMode == "eyedrop")
      glass.offerFirst(*this);
    else
      for (const char* dropper : {"blooddrop", "yellowdrop"})
        if (auto o = in->child(dropper)) o->filters = {gf};
  }
  dropPanel.opened(*this);
}

void Step_PT1::dropTestDrop() {
  if (!heldOver("dropPanel.inpanel.slide")) return;
  // Read before removeDragObject takes the piece away: "Dblooddrop" gives "blooddrop", the dropper
  // that loses its glow, and "blooddrop1", the falling drop to play.
  const std::string dropper = dragObject->name.substr(1);
  isClickable = true;
  handTo(1);
  playEffects("cream");
  if (auto d = clip("dropPanel.inpanel." + dropper)) d->filters.clear();
  if (auto fall = clip("dropPanel.inpanel." + dropper + "1")) fall->gotoAndPlay(2);
  removeDragObject();
}

// The two drops may come in either order. With blood first, yellow is still hidden, so only red
// appears; the test drop then finds red visible, shows yellow and moves the spot to frame 2, where
// it can be tapped.
void Step_PT1::afterTestDrop(const std::string& dropper) {
  isClickable = false;
  if (auto d = clip("dropPanel.inpanel." + dropper)) d->gotoAndStop(2);
  auto spot = clip("dropPanel.inpanel.bloodspot");
  if (!spot) return;
  const std::string mine = dropper == "blooddrop" ? "red" : "yellow";
  const std::string other = dropper == "blooddrop" ? "yellow" : "red";
  auto otherOn = spot->child(other);
  if (otherOn && otherOn->visible) {
    if (auto m = spot->child(mine)) m->visible = true;
    spot->gotoAndStop(2);
    handTo("h_slide");  // aimed under the spot as it shows "tap to mix"
  } else if (auto m = spot->child(mine)) {
    m->visible = true;
  }
}

// inblood is placed on the spot's frames 2 and 3 only, so both drops must have landed; its last
// frame calls afterMixed.
void Step_PT1::mixBlood() {
  handTo(1);
  playEffects("scratch");
  if (auto mix = clip("dropPanel.inpanel.bloodspot.inblood")) mix->gotoAndPlay(2);
}

void Step_PT1::afterMixed() {
  stopSound(S::SOUND_SCRATCH);
  if (auto result = clip("dropPanel.inpanel.bloodgroup")) result->gotoAndPlay(2);
  if (auto spot = clip("dropPanel.inpanel.bloodspot")) spot->gotoAndStop(3);
}

void Step_PT1::afterBloodTest() {
  playEffects("found");
  currentZoomObject = "bloodtest";
  isInjectionActDone = true;
}

void Step_PT1::givePieceBack() {
  for (const char* twin : kPanelTwins)
    if (holding(twin)) {
      if (targetObject)
        resetDragObject();
      else
        removeDragObject();
    }
}

void Step_PT1::afterdropPanel() {
  stopSound(S::SOUND_POUR);
  isClickable = false;
  busy = false;
  // currentZoomObject, set when the panel was opened, picks the tool this closing settles. For the
  // blood test isInjectionActDone tells a result from an early close, which leaves the flag false,
  // so dropInjection accepts another injection.
  if (currentZoomObject == "bloodtest") {
    if (auto i = iconOf("injection")) i->visible = true;
    if (auto s = clip("injection1")) s->visible = false;
    if (isInjectionActDone) {
      if (auto s = clip("injection1")) s->x = PARKED_X;
      setMark("slideChk", "check");
      unlock("bloodbag");
      finishTool("injection");
    } else {
      // An unfinished blood test needs a new injection.
      setMark("slideChk", "uncheck");
    }
  } else if (currentZoomObject == "eyedrop" && isDropReady) {
    if (auto i = iconOf("eyedrop")) i->gotoAndStop(2);
  }
  handTo(1);
  givePieceBack();
  GameState_T = "menu";
}

// ---- The blood bag ----

void Step_PT1::dropBloodBag() {
  if (isBloodbagActDone || !heldOver("parrot.hit")) return;
  busy = false;
  handTo(1);
  patientTo("sad");
  removeDragObject();
  isWait = false;
  zoomPanel.open(*this);
}

void Step_PT1::attachBloodbag() {
  handTo("h_bloodline");
  attachByCode("Dbloodbag1");
  if (auto line = clip("Dbloodbag1"); line && stage()) {
    const rt::Point p = globalToLocal(stage()->pointer());
    line->x = p.x;
    line->y = p.y;
  }
  armGlow(5);
  SetHand();
  isSupply = true;
}

void Step_PT1::supplyBlood() {
  if (!isSupply) return;
  for (int i = 1; i <= MARKS; ++i) {
    const std::string mark = "zoomPanel.inpanel.arr" + std::to_string(i);
    if (!pointerOver(mark)) continue;
    // A mark counts only straight after the one before it: with lineCounter at 1, mark 3 changes
    // nothing, while mark 2 raises the counter to 2. Marks already passed are ignored in the same
    // way.
    if (lineCounter == i - 1) {
      lineCounter = i;
      if (auto m = clip(mark)) m->gotoAndStop(2);
      playEffects("found");
      if (i == 1) handTo(1);
    }
    break;  // only the first mark under the finger counts
  }
  if (lineCounter < MARKS) return;
  lineCounter = 0;
  // Lowered as the flow starts, so that later passes can't start it a second time.
  isSupply = false;
  // Two clips now run side by side. The panel plays to its stop at frame 4 and waits while the bag
  // empties; the bag's last frame sends it on to "salineback", whose end calls afterBagEmptied.
  if (auto in = clip("zoomPanel.inpanel")) in->gotoAndPlay(2);
  playEffects("saline");
  if (auto bag = clip("zoomPanel.zoombloodbag.inbag")) bag->gotoAndPlay(2);
  removeDragObject();
}

// The flag must be up before the zoom goes back, as afterZoomPanel reads it to tell a given bag
// from an early close.
void Step_PT1::afterBagEmptied() {
  isBloodbagActDone = true;
  if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
}

void Step_PT1::afterZoomPanel() {
  busy = false;
  if (auto i = iconOf("bloodbag")) i->visible = true;
  if (isBloodbagActDone && !markShows("bloodbag", "check")) {
    finishTool("bloodbag");
    playEffects("laugh");
    patientTo("happy");
  }
  handTo(1);
  if (holding("Dbloodbag1")) removeDragObject();
  isSupply = false;
  lineCounter = 0;
  GameState_T = "menu";
}

// ---- The eye drops ----

void Step_PT1::openMixing() {
  isWait = false;
  currentZoomObject = "eyedrop";
  dropMode = "eyedrop";
  dropPanel.open(*this);
}

void Step_PT1::dropEyeDrop() {
  struct EyeRow {
    const char* hit;
    const char* hint;
  };
  const EyeRow eyes[] = {{"hiteye1", "arr1"}, {"hiteye2", "arr2"}};
  if (isEyeDropActDone) return;
  for (const EyeRow& eye : eyes) {
    auto hit = child(eye.hit);
    if (!hit || !heldOver(eye.hit)) continue;
    busy = true;
    handTo(1);
    const rt::Point at{hit->x, hit->y - 55};
    // Parking the hit area keeps this eye from taking a second drop and tells afterEyeDrop which
    // eye was served. Its old place is saved in "at" first, because the dropper is set 55 above
    // it.
    hit->x = PARKED_X;
    if (auto d = clip("eyedrop1")) {
      d->visible = true;
      d->x = at.x;
      d->y = at.y;
      d->gotoAndStop(1);
      setChildIndex(d.get(), numChildren() - 1);
      raiseHands();
    }
    if (auto a = clip(eye.hint)) a->gotoAndPlay(2);
    removeDragObject();
    patientTo("sad");
    return;
  }
}

void Step_PT1::squeezeEyeDrop() {
  playEffects("cream");
  handTo(1);
  if (auto d = clip("eyedrop1")) d->gotoAndPlay(2);
  for (const char* a : {"arr1", "arr2"})
    if (auto c = clip(a)) c->gotoAndStop("blank");
}

// Runs once for each eye. After the first, one flag is still down and it returns with the icon on
// frame 2; after the second the tool is finished and the icon ends on frame 4.
void Step_PT1::afterEyeDrop() {
  busy = false;
  if (auto d = clip("eyedrop1")) d->visible = false;
  auto icon = iconOf("eyedrop");
  if (icon) icon->gotoAndStop(2);
  const auto parked = [this](const char* hit) {
    auto h = child(hit);
    return h && h->x == PARKED_X;
  };
  if (parked("hiteye1")) {
    isEyeDrop1 = true;
    if (auto e = part("eye1.eye11")) e->gotoAndStop(2);
  }
  if (parked("hiteye2")) {
    isEyeDrop2 = true;
    if (auto e = part("eye2.eye22")) e->gotoAndStop(2);
  }
  if (!isEyeDrop1 || !isEyeDrop2) return;
  isEyeDropActDone = true;
  finishTool("eyedrop");
  if (icon) icon->gotoAndStop(4);
  playEffects("laugh");
  patientTo("happy");
}
