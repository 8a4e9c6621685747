// Carrying a prop to Tolly: a press on one of the five carried props takes up its drag copy,
// which follows the pointer while the prop itself leaves its place; a release that gives
// nothing puts it all back.

#include <array>
#include <string_view>

#include "hub/tolly/FloorTolly.hpp"
#include "rt/stage.hpp"

namespace {
struct Carried {
  std::string_view pressed;  // what the player presses
  std::string_view copy;     // what follows the pointer
  std::string_view source;   // the prop it is taken from
};
constexpr std::array<Carried, 5> kCarried{{
    {"burger", "Dburger", "burger"},
    {"juice", "Djuice", "juice"},
    {"letterpad", "Dletterpad", "letterpad"},
    {"mobile", "Dmobile", "mobile"},
    {"hitcoffee", "Dcoffee", "coffeemachine"},  // the brewed cup, out of the machine
}};

constexpr int kUpgradedBurger = 2;  // the frame of Dburger, and of burger.inburger

bool isMachine(const rt::DisplayObject& source) { return source.name == "coffeemachine"; }
}  // namespace

void FloorTolly::attachDragObject(const std::string& pressed) {
  if (dragObject) return;
  const Carried* carried = nullptr;
  for (const Carried& c : kCarried)
    if (c.pressed == pressed) carried = &c;
  if (!carried) return;
  auto copy = floor_.clip(carried->copy);
  auto source = floor_.clip(carried->source);
  if (!copy || !source) return;

  if (carried->copy == "Dburger") {
    auto inside = floor_.clip("burger.inburger");
    copy->gotoAndStop(inside && inside->currentFrame() == kUpgradedBurger ? kUpgradedBurger : 1);
  }
  dragObject = copy;
  targetObject = source;
  copy->visible = true;
  copy->mouseEnabled = false;
  copy->mouseChildren = false;
  floor_.toFront(carried->copy);
  if (rt::Stage* on = floor_.floor().stage()) {
    const rt::Point at = floor_.floor().globalToLocal(on->pointer());
    copy->x = at.x;
    copy->y = at.y;
  }
  copy->startDrag(true);
  SetHand();  // a drag keeps the hand where it is
  if (isMachine(*source))
    source->nextFrame();  // the cup is taken out
  else
    source->visible = false;
}

void FloorTolly::removeDragObject() {
  if (dragObject) {
    dragObject->stopDrag();
    dragObject->x = FloorState::PARKED_X;
  }
  dragObject.reset();
}

void FloorTolly::resetDragObject() {
  if (!dragObject) return;
  if (auto source = std::dynamic_pointer_cast<rt::Clip>(targetObject)) {
    source->mouseEnabled = true;
    source->mouseChildren = false;
    if (isMachine(*source))
      source->prevFrame();  // the cup goes back in; the machine offers it again
    else
      source->visible = true;
  }
  removeDragObject();
}
