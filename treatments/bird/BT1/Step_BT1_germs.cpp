// The germ half of the treatment: the microscope and the laser open the close-up of the tummy
// (the germs glow, then the laser kills them), and once the germs are gone the four sore spots
// take a heal drop each.

#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"
#include "treatments/framework/TargetNumber.hpp"

namespace {
using S = SoundController_BT1;
}  // namespace

// Germs are numbered from 1 and looked up by path at each call, so callers test the result for
// null.
std::shared_ptr<rt::Clip> Step_BT1::germ(int i) const {
  return clip("zoomPanel.inpanel.germ" + n(i));
}

// ---- Opening the close-up ----

void Step_BT1::dropMicroscope() {
  if (!beakClean() || !heldOver("bird.hit")) return;
  busy = true;
  handTo(1);
  // The purpose is set before the panel opens, because zoomOpened and afterZoomPanel both choose
  // their branch by it. busy stays true until afterZoomPanel clears it.
  zoomPurpose = "microscope";
  isWait = false;
  zoomPanel.open(*this);
  removeDragObject();
}

void Step_BT1::dropLaser() {
  // Unlike the microscope, the laser is refused once the germs are dead.
  if (!beakClean() || isLaserActDone || !heldOver("bird.hit")) return;
  busy = true;
  patientTo("sad");
  handTo(1);
  zoomPurpose = "laser";
  zoomPanel.open(*this);
  removeDragObject();
}

void Step_BT1::zoomOpened() {
  stopSound(S::SOUND_LAUGH);
  stopSound(S::SOUND_STOMACHACHE);
  stopSound(S::SOUND_WRITE);
  if (!isLaserActDone) playEffects("germ");
  // This only arms the glow; markGerms applies it and clears the flag, so one opening marks the
  // germs once.
  if (zoomPurpose == "microscope") isMicroscope = true;
  if (zoomPurpose == "laser") attachLaser();
  zoomPanel.opened(*this);
}

// Rebuilds the panel's look from the progress flags alone. Healing is tested before the laser
// because both flags are true by the end, and the later stage must win.
void Step_BT1::setZoomVisibility() {
  for (int i = 1; i <= GERMS; ++i) {
    if (isLaserActDone)
      if (auto g = germ(i)) g->gotoAndStop("blank");
    // The marks the germs left stay until the heal drops have done their work.
    if (auto mark = clip("zoomPanel.inpanel.spot" + n(i))) {
      if (isHealActDone)
        mark->gotoAndStop("blank");
      else if (isLaserActDone)
        mark->gotoAndStop(2);
    }
  }
}

void Step_BT1::markGerms() {
  if (!isMicroscope) return;
  for (int i = 1; i <= GERMS; ++i)
    if (auto g = germ(i)) g->filters = {gf};
  isMicroscope = false;
}

// ---- The laser ----

void Step_BT1::attachLaser() {
  attachByCode("Dlaser1");
  armGlow(5);
  SetHand();
  playEffects("laser");
}

void Step_BT1::killGerms() {
  if (!standsAtEnd("zoomPanel")) return;
  for (int i = 1; i <= GERMS; ++i) {
    auto g = germ(i);
    if (!dragObject) break;
    // Only a germ still on frame 1 can be hit. Playing it from 2 takes it off that frame, so a
    // laser resting on it counts it once.
    if (!g || g->currentFrame() != 1 || !heldOver("zoomPanel.inpanel.germ" + n(i), "dghit"))
      continue;
    handTo(1);
    g->gotoAndPlay(2);
    ++germCount;
    // The first, third and last kills sound "germ1", the others "germ2".
    playEffects(germCount == 1 || germCount == 3 || germCount == GERMS ? "germ1" : "germ2");
    if (germCount < GERMS) continue;
    stopSound(S::SOUND_GERM1);
    stopSound(S::SOUND_GERM2);
    stopSound(S::SOUND_LASER);
    playEffects("germstop");
    // Set before the panel goes back, since afterZoomPanel reads this flag to decide whether the
    // laser has earned its star and the heal drops.
    isLaserActDone = true;
    if (auto z = clip("zoomPanel")) z->gotoAndPlay("goback");
    if (auto icon = iconOf("laser")) icon->visible = true;
    removeDragObject();
    break;
  }
}

// ---- Closing the close-up ----

void Step_BT1::afterZoomPanel() {
  stopSound(S::SOUND_GERM);
  stopSound(S::SOUND_LASER);
  isWait = true;
  busy = false;
  if (auto twin = clip("Dlaser")) twin->gotoAndStop(1);
  handTo(1);
  if (zoomPurpose == "microscope") {
    // The microscope's star follows its own mark, so a look after the laser still earns it.
    finishTool("microscope");
    unlock("laser");
  } else {
    // The count starts again at zero after a laser look, finished or not, so no partial count
    // reaches the next opening.
    germCount = 0;
    if (auto icon = iconOf("laser")) icon->visible = true;
    if (isLaserActDone) {
      GameState_T = "menu";
      finishTool("laser");
      unlock("healdrop");
      playEffects("laugh");
      patientTo("happy");
      for (int i = 1; i <= SPOTS; ++i)
        if (auto hit = child("hithlspot" + n(i))) hit->mouseEnabled = true;
    }
  }
  // Cleared only after the branch above has used it.
  zoomPurpose.clear();
  if (holding("Dmicroscope") || holding("Dlaser1")) removeDragObject();
}

// ---- Heal drops ----

void Step_BT1::applyHealdrop() {
  // Takes the first sore spot (frame 2) under the pointer and readies its button and hint, then
  // returns, so one bottle serves one spot. Parking the hit area keeps that spot from being chosen
  // again.
  for (int i = 1; i <= SPOTS; ++i) {
    auto s = spot(i);
    if (!s || s->currentFrame() != 2 || !pointerOver("hithlspot" + n(i))) continue;
    busy = true;
    handTo(1);
    if (auto hit = child("hithlspot" + n(i))) hit->x = PARKED_X;
    if (auto button = clip("bt_hlspot" + n(i))) button->gotoAndStop(1);
    if (auto hint = clip("arrbt_hlspot" + n(i))) hint->gotoAndPlay(2);
    // Frame 3 must come first: `inspot` exists on that frame only.
    s->gotoAndStop(3);
    if (auto in = s->childAs<rt::Clip>("inspot")) in->gotoAndPlay(2);
    removeDragObject();
    return;
  }
}

void Step_BT1::swipeDrop(int i) {
  stopSound(S::SOUND_STOMACHACHE);
  playEffects("creamdrop");
  playEffects("scream");
  if (auto hint = clip("arrbt_hlspot" + n(i))) hint->gotoAndStop("blank");
  // Frame 2 of the button holds the falling droo_133, which calls afterDrop when it lands.
  if (auto button = clip("bt_hlspot" + n(i))) button->gotoAndPlay(2);
}

void Step_BT1::afterDrop(const std::string& button) {
  const std::string prefix = "bt_hlspot";
  if (button.rfind(prefix, 0) != 0) return;
  // The button's name carries the spot's number: "bt_hlspot3" without its nine-letter prefix
  // leaves "3". Digits must follow the prefix, as std::stoi throws without them.
  const int i = std::stoi(button.substr(prefix.size()));
  if (i < 1 || i > SPOTS) return;
  busy = false;
  ishlspot[std::size_t(i)] = true;
  if (auto icon = iconOf("healdrop")) icon->visible = true;
  if (auto star = clip("starMc1"); star && spot(i)) {
    auto s = spot(i);
    // The spot lies deep inside the patient, so its position goes through global space into the
    // scene's own before the star is put there and raised to the top.
    const rt::Point p = globalToLocal(s->parent()->localToGlobal({s->x, s->y}));
    star->x = p.x;
    star->y = p.y;
    setChildIndex(star.get(), numChildren() - 1);
    star->gotoAndPlay(2);
  }
  // The fourth state of progress is recorded before patientTo, because each pose calls
  // setVisibility as it comes.
  if (++spotCount == SPOTS) {
    isHealActDone = true;
    finishTool("healdrop");
  }
  playEffects("laugh");
  patientTo("happy");
}
