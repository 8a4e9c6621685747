/*
 * Counts drops in one shared counter, dropped, for two ways of working. hold lets them fall by
 * frames spent over the target; place, squeeze and fell drive a standing dropper in a cycle from
 * frame 1, ready, to frame 2, squeezed, and back.
 */
#include "treatments/framework/families/Dropper.hpp"

bool Dropper::hold(TreatmentStep& step) {
  if (dropped >= drops || !step.heldOver(target)) return false;
  // With 10 frames per drop, the tenth frame over the target gives one. Frames off the target
  // neither count nor reset the count.
  if (++frames < framesPerDrop) return false;
  frames = 0;
  ++dropped;
  if (onDrop) onDrop(dropped);
  if (dropped < drops) return false;
  step.removeDragObject();
  if (onDone) onDone();
  return true;
}

void Dropper::showArrow(TreatmentStep& step) {
  if (auto a = step.clip(arrow)) a->gotoAndPlay(arrowFrom);
}

bool Dropper::place(TreatmentStep& step) {
  if (!step.heldOver(target)) return false;
  if (canPlace && !canPlace()) return false;
  if (onPlace) onPlace();
  showArrow(step);
  if (auto d = step.clip(placed)) {
    d->visible = true;
    d->gotoAndStop(1);
  }
  step.removeDragObject();
  return true;
}

bool Dropper::ready(const TreatmentStep& step) const {
  auto d = step.clip(placed);
  return d && d->currentFrame() == 1;
}

void Dropper::squeeze(TreatmentStep& step) {
  if (!squeezeCue.empty()) step.playEffects(squeezeCue);
  if (auto a = step.clip(arrow); a && a->hasLabel("blank")) a->gotoAndStop("blank");
  ++dropped;
  if (onDrop) onDrop(dropped);
  // Off frame 1 ready is false, so further passes squeeze nothing until fell runs.
  if (auto d = step.clip(placed)) d->gotoAndStop(2);
}

void Dropper::fell(TreatmentStep& step) {
  auto d = step.clip(placed);
  if (dropped < drops) {
    if (d) d->gotoAndStop(1);
    showArrow(step);
    return;
  }
  // Back to 0 before onDone, so the next placing has its full number of drops.
  dropped = 0;
  if (d && d->hasLabel("blank")) d->gotoAndStop("blank");
  if (onDone) onDone();
}

NameAction Dropper::hover(TreatmentStep& step) {
  return {placed, [this, &step] { return ready(step); }, [this, &step] { squeeze(step); }};
}
