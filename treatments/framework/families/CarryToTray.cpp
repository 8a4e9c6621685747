#include "treatments/framework/families/CarryToTray.hpp"

#include "treatments/framework/TreatmentStep.hpp"

bool CarryToTray::move(TreatmentStep& step) {
  if (!carrying || !step.dragObject) return false;
  const std::string inner = tray + "." + dropArea;
  if (!step.heldOver(step.child(inner) ? inner : tray)) return false;
  carrying = false;
  step.removeDragObject();
  if (onArrive) onArrive();
  return true;
}
