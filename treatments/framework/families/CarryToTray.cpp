/*
 * Ends a carry on the first move that finds the pointer or the twin over the drop area, or over
 * the whole tray where that part is absent.
 */
#include "treatments/framework/families/CarryToTray.hpp"

#include "treatments/framework/TreatmentStep.hpp"

bool CarryToTray::move(TreatmentStep& step) {
  if (!carrying || !step.dragObject || (canDrop && !canDrop())) return false;
  const std::string inner = tray + "." + dropArea;
  const std::string area = step.child(inner) ? inner : tray;
  if (!(pointerInside ? step.pointerOver(area) : step.heldOver(area, touchWith))) return false;
  // Cleared first, so staysOnRelease already answers false while the twin is put away.
  carrying = false;
  if (!toolStays) step.removeDragObject();
  if (onArrive) onArrive();
  return true;
}
