/*
 * Flies one copy at a time to the landing part, with flying as the lock from the start until the
 * tween's end callback. The bins open before the flight and shut in that callback.
 */
#include "treatments/framework/families/BinFlight.hpp"

#include "rt/clip.hpp"
#include "rt/stage.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/MoveTween.hpp"

namespace {
constexpr double PARKED_X = -1000;

void binsTo(TreatmentStep& step, const std::vector<std::string>& bins, int frame) {
  for (const std::string& name : bins)
    if (auto b = step.clip(name)) b->gotoAndStop(frame);
}
}  // namespace

bool BinFlight::start(TreatmentStep& step, std::shared_ptr<rt::Clip> c, const std::string& label) {
  if (flying || !c) return false;
  // Looked up before flying is set, so a missing landing part leaves the lock free for a later
  // start.
  auto at = step.child(landing);
  if (!at) return false;
  flying = true;
  copy = std::move(c);
  binsTo(step, bins, 2);
  copy->filters.clear();
  copy->visible = true;
  copy->mouseEnabled = false;
  if (!label.empty() && copy->hasLabel(label)) copy->gotoAndStop(label);
  if (fromFinger)
    if (rt::Stage* stage = step.stage()) {
      const rt::Point p = step.globalToLocal(stage->pointer());
      copy->x = p.x;
      copy->y = p.y;
    }
  if (raise) step.setChildIndex(copy.get(), step.numChildren() - 1);
  if (burst) step.burstAt(*copy);
  // The callback keeps this and step by address, so both must outlive the flight.
  tweenTo(copy, at->x, at->y, [this, &step] {
    if (copy) {
      if (copy->hasLabel("blank")) copy->gotoAndStop("blank");
      copy->x = PARKED_X;
      copy->visible = false;
    }
    copy = nullptr;
    // Cleared before onLanded runs, so that onLanded may start the next flight at once.
    flying = false;
    binsTo(step, bins, 1);
    if (onLanded) onLanded();
  });
  return true;
}
