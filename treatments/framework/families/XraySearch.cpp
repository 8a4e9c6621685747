#include "treatments/framework/families/XraySearch.hpp"

#include "treatments/framework/TreatmentStep.hpp"

void XraySearch::start(TreatmentStep& step) {
  auto v = step.child(view);
  if (!v || !step.dragObject) return;
  v->visible = true;
  auto m = mask.empty() ? std::static_pointer_cast<rt::DisplayObject>(step.dragObject)
                        : step.dragObject->child(mask);
  if (m) v->setMask(m);
}

bool XraySearch::move(TreatmentStep& step) {
  auto target = step.child(hiddenTarget);
  if (found || !step.dragObject || !target) return false;
  auto lens = mask.empty() ? std::static_pointer_cast<rt::DisplayObject>(step.dragObject)
                           : step.dragObject->child(mask);
  if (!lens || !lens->hitTestObject(*target)) return false;
  if (++count < movesToFind) return false;
  found = true;
  target->filters = {step.gf};
  stop(step);
  if (onFound) onFound();
  return true;
}

void XraySearch::stop(TreatmentStep& step) {
  if (auto v = step.child(view)) {
    v->setMask(nullptr);
    v->visible = false;
  }
}
