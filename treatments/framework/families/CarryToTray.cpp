#include "treatments/framework/families/CarryToTray.hpp"

#include "treatments/framework/TreatmentStep.hpp"

bool CarryToTray::move(TreatmentStep& step) {
  if (!carrying || !step.dragObject) return false;
  auto area = step.child(tray + "." + dropArea);
  if (!area) area = step.child(tray);
  if (!area || !step.dragObject->hitTestObject(*area)) return false;
  carrying = false;
  step.removeDragObject();
  if (onArrive) onArrive();
  return true;
}
