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
  if (!inputOn_ || !event.target || !canPress()) return;
  str = event.target->name;
  parentMC = event.target->parent() ? event.target->parent()->self()
                                    : std::shared_ptr<rt::DisplayObject>{};
  // Once the report is up its buttons answer whatever is still held.
  if (!dragObject || levelUp() || settings.buttonsWhileHeld) pressButtons(str);
  if (!inputOn_) return;  // Next, Yes or Replay: this scene is done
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

void TreatmentStep::pressButtons(const std::string& name) {
  if (name == settings.backButton) {
    if (!endGame && !holdsBack() && !(settings.backButtonOnlyInMenu && GameState_T != "menu"))
      openExitPopup();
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

void TreatmentStep::attachDragObject() {
  if (!settings.pickWhileBusy && busy) return;
  if (refusedByMark(str)) return;
  const TreatmentTool* tool = toolFor(str);
  if (tool && tool->kind == ToolKind::Click && !tool->canPick) return;
  if (tool && tool->canPick && !tool->canPick()) return;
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
  held_ = nullptr;
  for (const TreatmentTool& t : tools)
    if (t.twin == twinName || "D" + t.name == twinName) held_ = &t;
  twin->visible = true;
  twin->mouseEnabled = false;
  twin->mouseChildren = false;
  raiseTwin(*twin);
  if (at) {
    twin->x = at->x;
    twin->y = at->y;
  }
  twin->startDrag(!at);
  dragObject = twin;
  targetObject = nullptr;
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
  if (GameState_T == "exitPopup" || GameState_T == "writingPad") return;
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
  if (dragObject && held_ && held_->onOut) held_->onOut();
}

// ---- Releasing ----

void TreatmentStep::onUp(rt::MouseEvent&) {
  if (!inputOn_ || !canRelease()) return;
  if (!dragObject) {
    releaseWithNothingHeld();
    return;
  }
  // Behind the exit popup a held tool does nothing; once the report is up it only goes away.
  if (GameState_T == "exitPopup") return;
  if (levelUp()) {
    putAwayAtEnd();
    return;
  }
  const TreatmentTool* tool = held_;
  if (tool && tool->onDrop && !(tool->dropUnlessBusy && busy)) tool->onDrop();
  if (dragObject && tool && tool->staysOnRelease && tool->staysOnRelease()) return;
  if (dragObject && tool && tool->untilBackKey) return;
  resetDragObject();
}

void TreatmentStep::removeDragObject() {
  if (!dragObject) return;
  dragObject->stopDrag();
  if (!(held_ && held_->staysWhereLeft)) dragObject->x = PARKED_X;
  dragObject = nullptr;
  held_ = nullptr;
  if (settings.removePlaysDrop) playEffects(settings.dropCue);
}

void TreatmentStep::letGo() {
  if (!dragObject) return;
  dragObject->stopDrag();
  dragObject = nullptr;
  targetObject = nullptr;
  held_ = nullptr;
}

void TreatmentStep::resetDragObject() {
  if (!dragObject || (settings.resetNeedsIcon && !targetObject)) return;
  const TreatmentTool* tool = held_;
  if (tool && tool->cleanUp) tool->cleanUp();
  clearGlow();
  if (auto h = hand(); h && !settings.putBackKeepsHand) h->gotoAndStop(1);
  if (targetObject) {
    applyIconLook(*targetObject, tool ? tool->returned : IconLook::shown());
    targetObject->mouseEnabled = true;
    targetObject->mouseChildren = false;
  }
  targetObject = nullptr;
  if (dragObject) {
    dragObject->stopDrag();
    if (!(tool && tool->staysWhereLeft)) dragObject->x = PARKED_X;
  }
  dragObject = nullptr;
  held_ = nullptr;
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
