#include "treatments/framework/families/Dropper.hpp"

#include "treatments/framework/TreatmentStep.hpp"

bool Dropper::hold(TreatmentStep& step) {
  auto t = step.child(target);
  if (dropped >= drops || !step.dragObject || !t || !step.dragObject->hitTestObject(*t))
    return false;
  if (++frames < framesPerDrop) return false;
  frames = 0;
  ++dropped;
  if (onDrop) onDrop(dropped);
  if (dropped < drops) return false;
  step.removeDragObject();
  if (onDone) onDone();
  return true;
}
