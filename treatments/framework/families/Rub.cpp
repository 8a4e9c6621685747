/*
 * Turns the moves of a held tool into progress over a list of targets. move() picks the targets
 * being touched and hands each to count(), which works on the one shared counter and either ends a
 * counted rub or turns the target's frames. clean() decides which targets still take rubbing, and
 * the frames reached are kept so that restore() can bring clips forward again.
 */
#include "treatments/framework/families/Rub.hpp"

#include <algorithm>

#include "treatments/framework/NamedValues.hpp"
#include "treatments/framework/TreatmentStep.hpp"

bool Rub::clean(const TreatmentStep& step, const std::string& target) const {
  if (movesToFinish > 0) return false;  // an area rubbed by count has no clean look
  auto c = step.clip(target);
  if (c && takes) return !takes(*c);
  // A target whose clip is not found passes as clean, so it cannot hold back allClean().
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

bool Rub::touches(const TreatmentStep& step, std::size_t index) const {
  // `areas` may be shorter than `targets`: an index past its end falls back to the target's own
  // path.
  const std::string& at = index < areas.size() ? areas[index] : targets[index];
  return pointerInside ? step.pointerOver(at) : step.heldOver(at, rubWith);
}

bool Rub::count(TreatmentStep& step, const std::string& t) {
  ++counter;
  if (onCount) onCount(counter);
  if (movesToFinish > 0) {
    if (counter < movesToFinish) return false;
    // Zeroed before the hook runs, so a rub started again from there counts from 0.
    counter = 0;
    if (onAllClean) onAllClean();
    return true;
  }
  if (counter < movesPerStep) return false;
  counter = 0;
  if (auto target = step.clip(t); target && framesPerStep > 0) {
    // With framesPerStep 2, a target at frame 4 of 5 goes to min(6, 5) = 5, its last frame.
    target->gotoAndStop(std::min(target->currentFrame() + framesPerStep, target->totalFrames()));
    remember(t, target->currentFrame());
  }
  if (onStep) onStep(t);
  if (clean(step, t) && onTargetClean) onTargetClean(t);
  if (allClean(step) && onAllClean) onAllClean();
  return false;
}

void Rub::remember(const std::string& target, int frame) { setNamed(reached, target, frame); }

void Rub::restore(TreatmentStep& step) const {
  // Restoring turns clips only forward: one already at or past its stored frame is left alone.
  for (const auto& [name, at] : reached)
    if (auto target = step.clip(name); target && target->currentFrame() < at)
      target->gotoAndStop(at);
}

bool Rub::move(TreatmentStep& step) {
  if (!step.dragObject || (canRub && !canRub())) return false;
  bool counted = false;
  // By index over a copy: a step's hooks may change the list or finish the tool.
  const std::vector<std::string> now = targets;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const std::string& t = now[i];
    if (!step.dragObject) break;  // the last step put the tool away
    if (clean(step, t) || !touches(step, i)) continue;
    counted = true;
    if (onTouch) onTouch(t);
    if (count(step, t) || !everyTargetTouched) break;
  }
  return counted;
}
