// Pointer input and the drag machine: a press finds its button, its tap or its tool; the
// twin follows the finger while the icon waits; a release uses the tool or puts it back.

#include <algorithm>

#include "rt/stage.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace {
constexpr double PARKED_X = -1000;  // a put-away twin waits off the left edge

rt::Stage* stageOf(const rt::DisplayObject& o) {
  rt::Stage* s = o.stage();
  return s ? s : rt::Stage::current();
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

const TreatmentTool* TreatmentStep::toolFor(const std::string& name) const {
  for (const TreatmentTool& t : tools)
    if (t.prefix ? startsWith(name, t.name) : t.name == name) return &t;
  return nullptr;
}

bool TreatmentStep::holding(std::string_view twin) const {
  return dragObject && dragObject->name == twin;
}

bool TreatmentStep::refusedByMark(const std::string& name) const {
  const TreatmentTool* tool = toolFor(name);
  const std::string& mark = tool && !tool->mark.empty() ? tool->mark : name;
  return markShows(mark, "uncheck");
}

// ---- Press ----

void TreatmentStep::onDown(rt::MouseEvent& event) {
  if (!inputOn_ || !event.target) return;
  // An open popup holds the whole scene, whatever the treatment's own guards say.
  if (popupOpen()) {
    pressPopupButtons(event.target->name);
    return;
  }
  if (!canPress()) return;
  str = event.target->name;
  parentMC = event.target->parent() ? event.target->parent()->self()
                                    : std::shared_ptr<rt::DisplayObject>{};
  // Once the report is up its buttons answer whatever is still held.
  if (!dragObject || levelUp() || settings.buttonsWhileHeld) pressButtons(str);
  if (!inputOn_) return;  // Next, Yes or Replay: this scene is done
  // Play is over (the last star, time up): only the popups' own buttons answered above.
  if (endGame) return;
  clickActivity(str);
  auto cursor = bighand();
  if (!dragObject && (!cursor || cursor->visible) && !isClickable && canPickUp())
    attachDragObject();
  afterPress();
}

bool TreatmentStep::standsAtEnd(std::string_view popup) const {
  auto c = clip(popup);
  return c && c->currentLabel() == "end";
}

bool TreatmentStep::pointerOver(std::string_view path) const {
  auto area = child(path);
  rt::Stage* stage = this->stage();
  if (!area || !stage) return false;
  const rt::Point p = stage->pointer();
  return area->hitTestPoint(p.x, p.y);
}

bool TreatmentStep::pointerOnShape(std::string_view path) const {
  auto area = child(path);
  rt::Stage* stage = this->stage();
  if (!area || !stage) return false;
  const rt::Point p = stage->pointer();
  return area->hitTestPoint(p.x, p.y, true);
}

bool TreatmentStep::heldOver(std::string_view path, std::string_view part) const {
  if (!dragObject) return false;
  auto with = part.empty() ? std::static_pointer_cast<rt::DisplayObject>(dragObject)
                           : dragObject->child(part);
  auto target = child(path);
  return with && target && with->hitTestObject(*target);
}

bool TreatmentStep::popupOpen() const {
  return GameState_T == "exitPopup" || GameState_T == "writingPad";
}

void TreatmentStep::pressPopupButtons(const std::string& name) {
  const bool own = GameState_T == "exitPopup" ? name == "btnYes" || name == "btnNo"
                                              : name == settings.checklistClose;
  if (own) pressButtons(name);
}

void TreatmentStep::pressButtons(const std::string& name) {
  if (name == settings.backButton) {
    if (!endGame && !holdsBack() && !backButtonRefused(GameState_T)) openExitPopup();
  } else if (name == "btnNo") {
    if (standsAtEnd("exitPopup")) closeExitPopup();
  } else if (name == "btnNext") {
    if (standsAtEnd("completePopup") || standsAtEnd("clockcompletePopup")) {
      putAwayAtEnd();
      leave();
    }
  } else if (name == "btnYes") {
    if (standsAtEnd("exitPopup")) leave();
  } else if (name == "btnReplay") {
    if (standsAtEnd("clockcompletePopup")) {
      putAwayAtEnd();
      replay();
    }
  } else if (endGame) {
    return;  // no treatment button after play: a close-up's X, a panel's close
  } else if (name == settings.checklistClose) {
    if (standsAtEnd("checklistPanel")) closeChecklist();
  }
  for (const NameAction& row : buttons)
    if (row.name == name && (!row.when || row.when())) {
      if (row.act) row.act();
      return;
    }
}

void TreatmentStep::clickActivity(const std::string& name) {
  if (dragObject) return;
  if (name == "writingPad") {
    if (!endGame && !(settings.padRefusedWhileClickable && isClickable) &&
        !(settings.padRefusedWhileBusy && busy) &&
        !(settings.padOnlyInMenu && GameState_T != "menu"))
      openChecklist();
    return;
  }
  if (settings.tapsOnlyInMenu && GameState_T != "menu") return;
  // A tool whose mark still says "not yet" opens nothing, whatever lies over its icon.
  if (refusedByMark(name)) return;
  for (const NameAction& row : taps)
    if (row.name == name && (!row.when || row.when())) {
      if (row.act) row.act();
      return;
    }
  if (const TreatmentTool* tool = toolFor(name); tool && tool->onClick) tool->onClick();
}

// ---- Picking up ----

bool TreatmentStep::twinOfARow(const std::string& twin) const {
  return std::any_of(tools.begin(), tools.end(), [&twin](const TreatmentTool& t) {
    return t.twin.empty() ? !t.prefix && "D" + t.name == twin : t.twin == twin;
  });
}

void TreatmentStep::attachDragObject() {
  if (!settings.pickWhileBusy && busy) return;
  if (refusedByMark(str)) return;
  const TreatmentTool* tool = toolFor(str);
  if (tool && tool->kind == ToolKind::Click && !tool->canPick) return;
  if (tool && tool->canPick && !tool->canPick()) return;
  // A twin that a tool row names works only with its row: picked bare (a press on the icon
  // around the row's picture) it would follow the finger and do nothing.
  if (!tool && twinOfARow("D" + str)) return;
  auto twin = clip(tool && !tool->twin.empty() ? tool->twin : "D" + str);
  if (!twin) return;
  std::shared_ptr<rt::Clip> icon;
  auto pressedIn = parentMC.lock();
  if (tool && !tool->icon.empty())
    icon = clip(tool->icon);
  else if (auto* box = dynamic_cast<rt::Container*>(pressedIn.get()))
    icon = std::dynamic_pointer_cast<rt::Clip>(box->getChildByName(str));
  else
    icon = clip(str);
  if (tool && tool->twinLabel) {
    std::string label = tool->twinLabel();
    if (twin->hasLabel(label)) twin->gotoAndStop(label);
  }

  if (auto cursor = bighand()) cursor->visible = false;
  twin->visible = true;
  twin->mouseEnabled = false;
  twin->mouseChildren = false;
  raiseTwin(*twin);
  if (rt::Stage* stage = stageOf(*this)) {
    rt::Point p = globalToLocal(stage->pointer());
    twin->x = p.x;
    twin->y = p.y;
  }
  twin->startDrag(true);
  dragObject = twin;
  targetObject = icon;
  held_ = tool;
  if (icon) {
    iconMouseEnabled_ = icon->mouseEnabled;
    iconMouseChildren_ = icon->mouseChildren;
    if (tool && tool->heldLook)
      tool->heldLook(*icon, *twin);
    else
      applyIconLook(*icon, tool ? tool->held : IconLook::hidden());
  }
  currentObject = str;
  if (settings.glowOnPick > 0) armGlow(settings.glowOnPick);
  if (tool && tool->afterPick) tool->afterPick();
  afterPick();
  SetHand();  // the hand follows in the same frame
}

void TreatmentStep::attachByCode(const std::string& twinName, std::optional<rt::Point> at) {
  // After the end nothing is hung on the pointer: it would hold the report's buttons up.
  if (endGame || levelUp()) return;
  auto twin = clip(twinName);
  if (!twin) return;
  const TreatmentTool* before = dragObject ? held_ : nullptr;
  held_ = nullptr;
  for (const TreatmentTool& t : tools)
    if (t.twin == twinName || "D" + t.name == twinName) held_ = &t;
  // The tool it replaces on the finger has left it (the tweezers that took a germ).
  if (before && before != held_) stopLoopsOf(before);
  twin->mouseEnabled = false;
  twin->mouseChildren = false;
  if (at) {
    twin->x = at->x;
    twin->y = at->y;
  }
  dragObject = twin;
  targetObject = nullptr;
  carryCentred_ = !at;
  // An animation that ends behind a popup puts nothing on the finger: the carry waits.
  if (popupOpen()) {
    carryWait();
    return;
  }
  carryWaits_ = false;
  twin->visible = true;
  raiseTwin(*twin);
  twin->startDrag(!at);
}

void TreatmentStep::holdForPopup() {
  // Whatever is on the finger goes back: from its tray, or by the treatment's own put-back of a
  // carry. Only a carry that starts behind the popup waits, and a tool that waits out popups.
  if (!dragObject || carryWaits_) return;
  if (held_ && held_->waitsOutPopups) {
    carryWait(/*hidden=*/false);  // it stays in sight where it stands
    return;
  }
  resetDragObject();
}

void TreatmentStep::carryWait(bool hidden) {
  if (!dragObject) return;
  carryWaits_ = true;
  dragObject->stopDrag();
  if (hidden) dragObject->visible = false;
  // The carry's hint and glow wait with it: nothing points beside the popup.
  handTo(1);
  clearGlow();
  if (canGlow) glowAfterCarry_ = std::max(glowCount, 1);
  disarmGlow();
}

void TreatmentStep::carryOn() {
  if (!carryWaits_ || popupOpen()) return;
  rt::Stage* stage = stageOf(*this);
  if (stage && stage->buttonDown()) return;  // the press that closed the popup is still down
  carryWaits_ = false;
  if (!dragObject) return;
  if (endGame || levelUp()) {
    putAwayAtEnd();
    return;
  }
  dragObject->visible = true;
  raiseTwin(*dragObject);
  if (carryCentred_ && stage) {
    const rt::Point p = globalToLocal(stage->pointer());
    dragObject->x = p.x;
    dragObject->y = p.y;
  }
  dragObject->startDrag(carryCentred_);
  if (glowAfterCarry_ > 0) armGlow(glowAfterCarry_);
  glowAfterCarry_ = 0;
  SetHand();
}

void TreatmentStep::attachAgain(const std::string& twinName, std::shared_ptr<rt::Clip> home) {
  attachByCode(twinName);
  if (!holding(twinName)) return;
  if (rt::Stage* stage = stageOf(*this)) {
    const rt::Point p = globalToLocal(stage->pointer());
    dragObject->x = p.x;
    dragObject->y = p.y;
  }
  targetObject = std::move(home);
  if (targetObject) targetObject->visible = false;
  if (auto cursor = bighand()) cursor->visible = false;
  if (carryWaits_) {
    // Behind a popup the glow and the hint come when the carry goes on (carryOn).
    glowAfterCarry_ = settings.glowOnPick;
    return;
  }
  if (settings.glowOnPick > 0) armGlow(settings.glowOnPick);
  SetHand();
}

void TreatmentStep::raiseTwin(rt::Clip& twin) {
  auto exit = child("exitPopup");
  if (settings.twinBelowExitPopup && exit && exit.get() != &twin) {
    setChildIndex(&twin, numChildren() - 1);
    setChildIndex(exit.get(), numChildren() - 1);
    // The popup's own raise keeps the hands and the curtain over it.
    for (const char* name : {"hand", "bighand", "curtain"})
      if (auto o = child(name)) setChildIndex(o.get(), numChildren() - 1);
    return;
  }
  setChildIndex(&twin, numChildren() - 1);
}

void TreatmentStep::applyIconLook(rt::Clip& icon, const IconLook& look) {
  if (look.toFrame > 0) icon.gotoAndStop(look.toFrame);
  if (look.frameStep > 0) icon.nextFrame();
  if (look.frameStep < 0) icon.prevFrame();
  icon.visible = look.visible;
}

// ---- Moving ----

void TreatmentStep::onMove(rt::MouseEvent& event) {
  if (!inputOn_ || !canMove()) return;
  buttonDown = event.buttonDown;
  strng = event.target ? event.target->name : std::string{};
  if (popupOpen() || carryWaits_ || endGame) return;
  if (dragObject) {
    if (held_ && held_->onMove && !(held_->moveUnlessBusy && busy)) held_->onMove();
    return;
  }
  for (const NameAction& row : hovers)
    if (row.name == strng && (!row.when || row.when())) {
      if (row.act) row.act();
      return;
    }
}

void TreatmentStep::onOver(rt::MouseEvent&) {}

void TreatmentStep::onOut(rt::MouseEvent&) {
  if (dragObject && held_ && held_->onOut && !popupOpen() && !carryWaits_ && !endGame)
    held_->onOut();
}

// ---- Releasing ----

void TreatmentStep::onUp(rt::MouseEvent&) {
  // Behind a popup a release does nothing, nor does it to a carry still waiting for the
  // finger; once the report is up a held tool only goes away.
  if (!inputOn_ || popupOpen() || carryWaits_ || !canRelease()) return;
  // Once play is over a release earns nothing: a held tool only goes away, and a press held
  // through the end (a pump, a trace, a dragged part) ends without finishing its step.
  if (endGame || levelUp()) {
    putAwayAtEnd();
    if (rt::Stage* stage = stageOf(*this); stage && stage->dragged()) stage->dragged()->stopDrag();
    return;
  }
  if (!dragObject) {
    releaseWithNothingHeld();
    return;
  }
  const TreatmentTool* tool = held_;
  if (tool && tool->onDrop && !(tool->dropUnlessBusy && busy)) tool->onDrop();
  if (dragObject && tool && tool->staysOnRelease && tool->staysOnRelease()) return;
  if (dragObject && tool && tool->untilBackKey) return;
  resetDragObject();
}

void TreatmentStep::stopLoopsOf(const TreatmentTool* tool) {
  if (!tool) return;
  for (int id : tool->loops) stopSound(id);
}

void TreatmentStep::removeDragObject() {
  if (!dragObject) return;
  stopLoopsOf(held_);
  dragObject->stopDrag();
  if (!(held_ && held_->staysWhereLeft)) dragObject->x = PARKED_X;
  dragObject = nullptr;
  held_ = nullptr;
  carryWaits_ = false;
  glowAfterCarry_ = 0;
  if (settings.removePlaysDrop) playEffects(settings.dropCue);
}

void TreatmentStep::letGo() {
  if (!dragObject) return;
  dragObject->stopDrag();
  dragObject = nullptr;
  targetObject = nullptr;
  held_ = nullptr;
  carryWaits_ = false;
  glowAfterCarry_ = 0;
}

void TreatmentStep::resetDragObject() {
  if (!dragObject || (settings.resetNeedsIcon && !targetObject)) return;
  const TreatmentTool* tool = held_;
  stopLoopsOf(tool);
  if (tool && tool->cleanUp) tool->cleanUp();
  clearGlow();
  if (auto h = hand(); h && !settings.putBackKeepsHand) h->gotoAndStop(1);
  // The icon takes presses as it did before the pick: an icon whose inner picture is the
  // tool (RT1's powder) would otherwise answer as itself and never give its tool again.
  if (targetObject) {
    targetObject->mouseEnabled = iconMouseEnabled_;
    targetObject->mouseChildren = iconMouseChildren_;
    applyIconLook(*targetObject, tool ? tool->returned : IconLook::shown());
  }
  targetObject = nullptr;
  if (dragObject) {
    dragObject->stopDrag();
    if (!(tool && tool->staysWhereLeft)) dragObject->x = PARKED_X;
  }
  dragObject = nullptr;
  held_ = nullptr;
  carryWaits_ = false;
  glowAfterCarry_ = 0;
  playEffects(settings.dropCue);
  afterPutBack();
  SetHand();  // the hand follows in the same frame
}

// The end of play lets a held tool go: its icon shows again and the twin is put away.
void TreatmentStep::putAwayAtEnd() {
  if (!dragObject) return;
  if (targetObject) targetObject->visible = true;
  dragObject->visible = false;
  removeDragObject();
}
