/*
 * Runs a search with a held machine whose lens masks a picture. start() shows the view under the
 * mask, move() counts until the target is found, and then either stop() hides the view at once or
 * scan() does so when its frames have run out. `found` closes move() for good, while `scanning`
 * opens scan().
 */
#include "treatments/framework/families/XraySearch.hpp"

#include "treatments/framework/TreatmentStep.hpp"

namespace {
constexpr double PARKED_X = -1000;

std::shared_ptr<rt::DisplayObject> lensOf(TreatmentStep& step, const std::string& mask) {
  if (!step.dragObject) return nullptr;
  // The cast gives both branches of the conditional the same pointer type.
  return mask.empty() ? std::static_pointer_cast<rt::DisplayObject>(step.dragObject)
                      : step.dragObject->child(mask);
}
}  // namespace

void XraySearch::start(TreatmentStep& step) {
  auto v = step.child(view);
  if (!v || !step.dragObject) return;
  v->visible = true;
  if (auto m = lensOf(step, mask)) v->setMask(m);
}

bool XraySearch::overTarget(TreatmentStep& step) const {
  if (pointerInside) return step.pointerOver(hiddenTarget);
  auto target = step.child(hiddenTarget);
  if (!target) return false;
  auto lens = lensOf(step, mask);
  return lens && lens->hitTestObject(*target);
}

bool XraySearch::move(TreatmentStep& step) {
  if (found || !step.dragObject || (canSearch && !canSearch())) return false;
  if (!countsAnywhere && !overTarget(step)) return false;
  if (onCount) onCount();
  auto seen = revealed.empty() ? nullptr : step.clip(revealed);
  if (!revealed.empty()) {
    // With movesToFind 10, the tenth counted move turns the clip from frame 1 to 2. The same move
    // then goes on to the checks below, so it can reveal and find at once if canFind allows it.
    if (++count == movesToFind && seen && seen->currentFrame() == 1) {
      count = 0;
      seen->gotoAndStop(2);
    }
    if (!seen || seen->currentFrame() != 2 || (canFind && !canFind())) return false;
    if (countsAnywhere && !overTarget(step)) return false;
  } else if (++count < movesToFind) {
    return false;
  }
  found = true;
  if (auto m = step.child(marked())) m->filters = {step.gf};
  if (scanFrames > 0) {
    // The machine stays where it found the target, still showing it in its window.
    scanning = true;
    scanCount = 0;
    // scan() looks the machine up by this name later, when the finger no longer holds it.
    scanningTwin = step.dragObject->name;
    step.letGo();
    if (auto l = step.clip(light)) l->gotoAndStop(2);
  } else {
    stop(step);
  }
  if (onFound) onFound();
  return true;
}

bool XraySearch::scan(TreatmentStep& step) {
  // With scanFrames 30, 29 calls return false and the 30th ends the scan; calls outside a scan do
  // not count.
  if (!scanning || ++scanCount < scanFrames) return false;
  scanning = false;
  scanCount = 0;
  if (auto l = step.clip(light)) l->gotoAndStop(1);
  if (auto m = step.child(marked())) m->filters.clear();
  // The machine left at the target is put away with the view it showed.
  if (auto machine = step.child(scanningTwin)) machine->x = PARKED_X;
  stop(step);
  if (onScanned) onScanned();
  return true;
}

void XraySearch::stop(TreatmentStep& step) {
  if (auto v = step.child(view)) {
    v->setMask(nullptr);
    v->visible = false;
  }
}
