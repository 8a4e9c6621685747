// Dragging items onto Tolly, the rules between items, and taking them off.

#include "dressup/DressupItems.hpp"
#include "dressup/Dressup_GamePlay.hpp"
#include "dressup/hints/DressupHints.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "hub/GamePlay.hpp"
#include "rt/stage.hpp"

namespace {
// A static of the hub counts as set when it holds any text, "null" included.
bool isSet(const std::string& s) { return !s.empty(); }
}  // namespace

// ---- Starting and ending a drag ----

void Dressup_GamePlay::attachDragObject() {
  // Only an icon in its plain look reports its item's exact name; anything else (a check
  // mark "cap3Chk", a hit area, a part of Tolly) starts no drag.
  if (!dressup::itemNamed(str)) return;
  auto image = clip(dressup::dragImageOf(str));
  if (!image) return;
  // A family's image must stand on the pressed item's frame, because dropDress(), dropCap() and
  // dropMask() read the item from its label: pressing cap3 puts it on "cap3". A tool's image has a
  // single frame and needs no move.
  if (!str.starts_with("tool")) image->gotoAndStop(str);
  if (str.starts_with("docDress")) {
    if (auto t = clip("tutorial"); t && t->currentFrame() == 2)
      if (auto h = clip("hand")) h->gotoAndStop(Mc_hand_Dressup::POINTING);
  }
  // The pressed icon, looked up by name under the parent that onDown() kept. It may come back
  // empty, a case resetDragObject() handles apart.
  targetObject = parentMC ? parentMC->childAs<rt::Clip>(str) : nullptr;
  if (auto hand = child("bighand")) hand->visible = false;
  dragObject = image;
  image->visible = true;
  // The image stays under the pointer, so it must not take mouse events itself.
  image->mouseEnabled = false;
  setChildIndex(image.get(), numChildren() - 1);
  if (auto* stage = rt::Stage::current()) {
    const auto p = globalToLocal(stage->pointer());
    image->x = p.x;
    image->y = p.y;
  }
  image->startDrag(true);
  // The icon steps from its plain to its selected frame for the drag, cap3 from 5 to 6;
  // resetDragObject() steps it back if the drop is refused.
  if (targetObject) targetObject->nextFrame();
}

void Dressup_GamePlay::onUp(rt::MouseEvent&) {
  if (!dragObject) return;
  auto handler = dressup::dropHandlerOf(dragObject->name);
  if (handler) {
    switch (*handler) {
      case dressup::DropHandler::Dress: dropDress(); break;
      case dressup::DropHandler::Cap: dropCap(); break;
      case dressup::DropHandler::Mask: dropMask(); break;
      case dressup::DropHandler::MouthMask:
        // With cap3 on, a mouth mask is refused and falls through to resetDragObject().
        if (GamePlay::statics.currentCap != "cap3") dropMask();
        break;
      case dressup::DropHandler::ID: dropID(); break;
      case dressup::DropHandler::Tool: dropTool(); break;
    }
  }
  // An accepted drop has already cleared dragObject through finishDrop(), so this returns at once;
  // after a refused one it puts the icon and the image back.
  resetDragObject();
}

// Parks the image off screen but leaves the icon in its selected look, which suits an item now
// worn; resetDragObject() also steps the icon back.
void Dressup_GamePlay::removeDragObject() {
  if (dragObject) {
    dragObject->stopDrag();
    dragObject->x = -1000;
  }
  dragObject.reset();
  targetObject.reset();
  playEffects("drop");
}

void Dressup_GamePlay::resetDragObject() {
  if (!dragObject || !targetObject) {
    // A drag from no icon (none was found under the press) ends here all the same.
    if (dragObject) removeDragObject();
    return;
  }
  if (auto h = clip("hand")) h->gotoAndStop(1);
  targetObject->prevFrame();
  targetObject.reset();
  dragObject->stopDrag();
  dragObject->x = -1000;
  dragObject.reset();
  playEffects("drop");
}

// ---- Drops ----

namespace {
bool dropCounts(const rt::DisplayObject* image, const rt::DisplayObject* figure) {
  return image && figure && image->hitTestObject(*figure);
}
bool has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }
}  // namespace

std::shared_ptr<Tolly_Dressup> Dressup_GamePlay::dropTarget() const {
  auto figure = tolly();
  return dropCounts(dragObject.get(), figure.get()) ? figure : nullptr;
}

// The caller must have set the current-item static already, since setCheckMark() reads it. save()
// comes last, after both statics of the category have changed.
void Dressup_GamePlay::finishDrop(Tolly_Dressup& figure, std::string& prevItem,
                                  const std::string& item) {
  figure.addNewDress();
  prevItem = item;
  setCheckMark();
  playStarAnim();
  removeDragObject();
  save();
}

void Dressup_GamePlay::dropDress() {
  auto figure = dropTarget();
  if (!figure) return;
  auto& s = GamePlay::statics;
  const std::string item = dragObject->currentLabel();
  if (auto h = clip("hand")) h->gotoAndStop(1);
  if (auto t = clip("tutorial")) t->gotoAndStop("blank");
  showButtonsAfterTutorial();
  // A value of "null" also passes isSet(). resetCheckMark() reads the prev statics, so it must run
  // before finishDrop() stores the new item there.
  if (isSet(s.prevDress)) {
    figure->removePreviousDress();
    resetCheckMark();
  }
  setRandomExp();
  s.currentDress = item;
  if (dragObject->name == "Dfdress") {  // a fancy dress is worn without a cap
    figure->removePreviousCap();
    s.currentCap = "null";
    s.prevCap = "null";
  }
  finishDrop(*figure, s.prevDress, item);
}

void Dressup_GamePlay::dropCap() {
  auto figure = dropTarget();
  if (!figure) return;
  auto& s = GamePlay::statics;
  const std::string item = dragObject->currentLabel();
  if (isSet(s.prevCap)) {
    figure->removePreviousCap();
    resetCheckMark();
  }
  setRandomExp();
  s.currentCap = item;
  // Dropping cap3 on fancyDress2 leaves cap3 as the cap and "null" in both dress statics.
  if (s.currentDress.starts_with("fancyDress")) {  // Tolly goes back to her default dress
    figure->removePreviousDress();
    s.currentDress = "null";
    s.prevDress = "null";
  }
  finishDrop(*figure, s.prevCap, item);
}

void Dressup_GamePlay::dropMask() {
  auto figure = dropTarget();
  if (!figure) return;
  auto& s = GamePlay::statics;
  const std::string item = dragObject->currentLabel();
  if (isSet(s.prevMask)) {
    figure->removePreviousMask();
    resetCheckMark();
  }
  setRandomExp();
  s.currentMask = item;
  finishDrop(*figure, s.prevMask, item);
}

void Dressup_GamePlay::dropID() {
  auto figure = dropTarget();
  if (!figure) return;
  auto& s = GamePlay::statics;
  // Without its first letter the image's name is the item's name, the same cut the constructor
  // makes for the frame's label.
  const std::string item = dragObject->name.substr(1);
  if (isSet(s.prevTool)) {
    figure->removePreviousTool();
    resetCheckMark();
  }
  figure->gotoAndStop("normal");
  responseTime = 0;
  s.currentTool = item;
  finishDrop(*figure, s.prevTool, item);
}

void Dressup_GamePlay::dropTool() {
  auto figure = dropTarget();
  if (!figure) return;
  auto& s = GamePlay::statics;
  const std::string item = dragObject->name.substr(1);
  if (isSet(s.prevTool)) resetCheckMark();
  // Unlike dropID(), which returns her to "normal", this uses the tool's name itself as the pose
  // label.
  figure->gotoAndStop(item);
  s.currentTool = item;
  finishDrop(*figure, s.prevTool, item);
}

// ---- Taking items off ----

void Dressup_GamePlay::takeOff(std::string& currentItem, std::string& prevItem,
                               void (Tolly_Dressup::*remove)(), bool dress) {
  auto figure = tolly();
  if (!figure || !isSet(prevItem)) return;
  // prevItem may hold "null" or "defaultDress", so a tap with nothing worn still gets this far; it
  // resets the pose but saves nothing.
  const bool wasWorn = currentItem != "null";
  ((*figure).*remove)();
  // Must come before prevItem is overwritten below.
  unmarkIcon(prevItem);
  currentItem = "null";
  prevItem = dress ? "defaultDress" : "null";
  figure->gotoAndStop("normal");
  responseTime = 0;
  if (dress)
    figure->setDefault();
  else
    figure->addNewDress();
  if (wasWorn) save();
}

void Dressup_GamePlay::resetTollyDress() {
  auto& s = GamePlay::statics;
  if (str == "dress" || has(str, "hitD"))
    takeOff(s.currentDress, s.prevDress, &Tolly_Dressup::removePreviousDress, true);
}

void Dressup_GamePlay::resetTollyCap() {
  auto& s = GamePlay::statics;
  // "tolly_cap" is the piece on her, while "hitcap" matches a selected icon's hit area such as
  // "hitcap4".
  if (str == "tolly_cap" || has(str, "hitcap"))
    takeOff(s.currentCap, s.prevCap, &Tolly_Dressup::removePreviousCap, false);
}

void Dressup_GamePlay::resetTollyMask() {
  auto& s = GamePlay::statics;
  if (str == "gogle" || str == "mouthmask" || has(str, "hitmask"))
    takeOff(s.currentMask, s.prevMask, &Tolly_Dressup::removePreviousMask, false);
}

void Dressup_GamePlay::resetTollyTool() {
  auto& s = GamePlay::statics;
  // pressedName() gives "tollyhit" for a tap on her body outside the listed pieces, so such a tap
  // takes the tool off.
  if (str == "tollytool1" || str == "tollytool3" || str == "tollytool5" || has(str, "pam") ||
      has(str, "hittool") || str == "tollyhit")
    takeOff(s.currentTool, s.prevTool, &Tolly_Dressup::removePreviousTool, false);
}
