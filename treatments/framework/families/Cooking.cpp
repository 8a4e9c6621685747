/*
 * Checks a dropped twin against the recipe, then records it in both the count and the list. The
 * fixed order is judged by the count, the groups by the list. drop makes its checks before it
 * changes anything, so a refused twin leaves the pot as it was.
 */
#include "treatments/framework/families/Cooking.hpp"

#include <algorithm>

#include "treatments/framework/TreatmentStep.hpp"

namespace {
bool listed(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

bool Cooking::cooked() const {
  if (groups.empty()) return added == order.size();
  std::size_t total = 0;
  for (const auto& g : groups) total += g.size();
  return added == total;
}

bool Cooking::isNext(const std::string& twin) const {
  if (groups.empty()) return added < order.size() && order[added] == twin;
  if (listed(in, twin)) return false;
  for (const auto& g : groups) {
    // With groups {a, b}, {c} and a in the pot, the first group is not done: b is taken, c
    // refused. An empty group counts as done.
    const bool done = std::all_of(g.begin(), g.end(), [&](const auto& t) { return listed(in, t); });
    if (!done) return listed(g, twin);
  }
  return false;
}

void Cooking::restart() {
  added = 0;
  in.clear();
}

bool Cooking::drop(TreatmentStep& step) {
  auto p = step.clip(pot);
  if (cooked() || !p || !step.heldOver(pot)) return false;
  // Copied, because the drag object is removed before the name's last use.
  const std::string twin = step.dragObject->name;
  if (!isNext(twin) || (canAdd && !canAdd(twin))) return false;
  step.removeDragObject();
  ++added;
  in.push_back(twin);
  if (turnsPot) p->gotoAndStop(std::min(p->currentFrame() + 1, p->totalFrames()));
  if (onAdded) onAdded(twin);
  if (cooked() && onCooked) onCooked();
  return true;
}
