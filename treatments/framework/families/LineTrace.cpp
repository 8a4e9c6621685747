#include "treatments/framework/families/LineTrace.hpp"

#include "treatments/framework/TreatmentStep.hpp"

void LineTrace::show(TreatmentStep& step) {
  shown = true;
  lineCounter = 0;
  if (auto a = step.child(arrow)) a->visible = true;
}

bool LineTrace::move(TreatmentStep& step, const std::string& under) {
  if (!shown) return false;
  if (under == first) lineCounter = 1;
  if (lineCounter != 1 || under != second) return false;
  shown = false;
  lineCounter = 0;
  if (auto a = step.child(arrow)) a->visible = false;
  if (onTraced) onTraced();
  return true;
}

void LineTrace::release() {
  if (restartOnRelease) lineCounter = 0;
}
