/*
 * Matches a dropped twin to its slot by name, shows the piece there and reports each fill, then
 * the solved puzzle, through hooks.
 */
#include "treatments/framework/families/SlotPuzzle.hpp"

#include "treatments/framework/TreatmentStep.hpp"

bool SlotPuzzle::solved() const {
  for (const Slot& s : slots)
    if (!s.filled) return false;
  // A puzzle without slots is never solved.
  return !slots.empty();
}

bool SlotPuzzle::drop(TreatmentStep& step) {
  if (!step.dragObject) return false;
  for (Slot& s : slots) {
    if (s.filled || step.dragObject->name != s.twin) continue;
    auto slot = step.clip(s.slot);
    // Just the first unfilled slot naming this twin is tried; a miss ends the drop.
    if (!slot || !step.heldOver(s.slot)) return false;
    s.filled = true;
    slot->gotoAndStop(filledFrame > 0 ? filledFrame : slot->totalFrames() > 1 ? 2 : 1);
    step.removeDragObject();
    if (onFilled) onFilled(s.slot);
    if (solved() && onSolved) onSolved();
    return true;
  }
  return false;
}

void SlotPuzzle::restart() {
  for (Slot& s : slots) s.filled = false;
}
