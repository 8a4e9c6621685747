// The two searches under the x-ray picture (the broken bone under the x-ray machine, the
// injury in the head under the brain finder) and the brain close-up, where the laser hung on
// the finger joins the three broken lines.

#include "rt/stage.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"

using S = SoundController_BT2;

namespace {
// The red light over what was found, on top of everything the scene shows.
void lightAt(Step_BT2& s, const std::string& target) {
  auto light = s.clip("redlight");
  auto at = s.child(target);
  auto b = at ? at->getBounds(&s) : std::nullopt;
  if (!light || !b) return;
  light->gotoAndStop(2);
  light->x = b->x + b->width / 2;
  light->y = b->y + b->height / 2;
  s.setChildIndex(light.get(), s.numChildren() - 1);
}

void found(Step_BT2& s, const std::string& target) {
  s.GameState_T = "pause";
  s.isClickable = true;
  s.handTo(1);
  s.playEffects("found");
  lightAt(s, target);
}
}  // namespace

// Each search tool shows only its own finding: the other one's part of the picture goes back
// to plain, and the moves count from 0 again.
void Step_BT2::pickSearchTool(XraySearch& search, const std::string& otherPart) {
  xray.count = 0;
  brain.count = 0;
  playEffects("scan");
  if (!search.canSearch || !search.canSearch()) return;
  if (auto other = clip("blackbird." + otherPart)) other->gotoAndStop(1);
  search.start(*this);
}

void Step_BT2::afterXrayFound() {
  isScan = true;
  found(*this, "hitxraybone");
}

void Step_BT2::afterXrayScan() {
  isClickable = false;
  isScan = false;
  if (auto light = clip("redlight")) light->x = PARKED_X;
  if (markShows("xraymachine", "blank")) {
    playStarAnim();
    unlock("gauzeband");
  }
  if (auto icon = iconOf("xraymachine")) icon->visible = true;
  setMark("xraymachine", "check");
  stopSound(S::SOUND_SCAN);
  GameState_T = "menu";
}

void Step_BT2::afterBrainFound() {
  isBrainScan = true;
  found(*this, "hitbrain");
}

void Step_BT2::afterBrainScan() {
  isBrainScan = false;
  if (auto light = clip("redlight")) light->x = PARKED_X;
  currentZoomObject = "linker";
  stopSound(S::SOUND_SCAN);
  zoomPanel.open(*this);
}

// The close-up stands open: the laser hangs on the finger until the lines are joined or the
// back key closes the close-up. Nothing is hung on the finger once the treatment is over.
void Step_BT2::attachLinkerTool() {
  GameState_T = "zoomScreen";
  currentZoomObject = "linkertool";
  auto laser = clip("Dlinkertool");
  if (!laser) return;
  laser->gotoAndStop(2);
  if (rt::Stage* stage = this->stage()) {
    const rt::Point p = globalToLocal(stage->pointer());
    laser->x = p.x;
    laser->y = p.y;
  }
  attachByCode("Dlinkertool");
  if (!holding("Dlinkertool")) return;
  armGlow(5);
  SetHand();
  playEffects("laser1");
}

void Step_BT2::afterLinesJoined() {
  stopSound(S::SOUND_LASER1);
  lineCount = 0;
  removeDragObject();
  isLinkerActDone = true;
  if (auto panel = clip("zoomPanel")) panel->gotoAndPlay("goback");
}

void Step_BT2::afterZoomPanel() {
  stopSound(S::SOUND_SCAN);
  stopSound(S::SOUND_LASER1);
  if (auto icon = iconOf("linker")) icon->visible = true;
  isClickable = false;
  promptOn();
  if (isLinkerActDone) {
    setMark("linker", "check");
    unlock("shockmachine");
    playStarAnim();
  } else {
    // Closed early: the injury stays seen, and the next search finds it again.
    lineCount = 0;
    brain.found = false;
  }
  handTo(1);
  if (holding("Dlinkertool")) removeDragObject();
  GameState_T = "menu";
}
