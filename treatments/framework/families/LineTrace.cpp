/*
 * Follows the pointer through an ordered list of marks; lineCounter is both the number passed and
 * the index of the next one due.
 */
#include "treatments/framework/families/LineTrace.hpp"

#include "treatments/framework/TreatmentStep.hpp"

void LineTrace::show(TreatmentStep& step) {
  shown = true;
  lineCounter = 0;
  if (auto a = step.child(arrow)) a->visible = true;
}

bool LineTrace::move(TreatmentStep& step, const std::string& under) {
  if (!shown) return false;
  const std::vector<std::string> line = marks.empty() ? std::vector{first, second} : marks;
  const auto passed = std::size_t(lineCounter);
  if (passed < line.size() && under == line[passed]) {
    ++lineCounter;
    if (onMark) onMark(lineCounter);
  } else if (under == line.front()) {
    // With marks a, b, c and two passed, touching a gives 1, so b is due again. Other names out of
    // turn change nothing.
    lineCounter = 1;  // back at the start: the trace begins again there
  }
  if (std::size_t(lineCounter) < line.size()) return false;
  shown = false;
  lineCounter = 0;
  if (auto a = step.child(arrow)) a->visible = false;
  if (onTraced) onTraced();
  return true;
}

void LineTrace::release() {
  if (restartOnRelease) lineCounter = 0;
}
