#include "treatments/framework/families/Cooking.hpp"

#include <algorithm>

#include "treatments/framework/TreatmentStep.hpp"

bool Cooking::drop(TreatmentStep& step) {
  auto p = step.clip(pot);
  if (cooked() || !step.dragObject || !p || !step.dragObject->hitTestObject(*p)) return false;
  if (step.dragObject->name != order[added]) return false;
  const std::string twin = step.dragObject->name;
  step.removeDragObject();
  ++added;
  p->gotoAndStop(std::min(p->currentFrame() + 1, p->totalFrames()));
  if (onAdded) onAdded(twin);
  if (cooked() && onCooked) onCooked();
  return true;
}
