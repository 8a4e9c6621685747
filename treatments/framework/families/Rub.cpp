#include "treatments/framework/families/Rub.hpp"

#include "treatments/framework/TreatmentStep.hpp"

namespace {
const rt::DisplayObject* rubbingPart(const TreatmentStep& step, const std::string& part) {
  if (!step.dragObject) return nullptr;
  if (part.empty()) return step.dragObject.get();
  return step.dragObject->child(part).get();
}
}  // namespace

bool Rub::clean(const TreatmentStep& step, const std::string& target) const {
  auto c = step.clip(target);
  return !c || c->currentFrame() == c->totalFrames();
}

bool Rub::allClean(const TreatmentStep& step) const {
  for (const std::string& t : targets)
    if (!clean(step, t)) return false;
  return true;
}

std::vector<std::string> Rub::dirty(const TreatmentStep& step) const {
  std::vector<std::string> out;
  for (const std::string& t : targets)
    if (!clean(step, t)) out.push_back(t);
  return out;
}

bool Rub::move(TreatmentStep& step) {
  const rt::DisplayObject* with = rubbingPart(step, rubWith);
  if (!with) return false;
  for (const std::string& t : targets) {
    auto target = step.clip(t);
    if (!target || clean(step, t) || !with->hitTestObject(*target)) continue;
    if (++counter < movesPerStep) return true;
    counter = 0;
    target->gotoAndStop(target->currentFrame() + 1);
    if (clean(step, t) && onTargetClean) onTargetClean(t);
    if (allClean(step) && onAllClean) onAllClean();
    return true;
  }
  return false;
}
