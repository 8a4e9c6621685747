/*
 * Drops and replays the alphas kept by path; a path the scene lacks is skipped but stays recorded.
 */
#include "treatments/framework/TargetProgress.hpp"

#include "treatments/framework/TreatmentStep.hpp"

void TargetProgress::forget(const std::string& path) {
  std::erase_if(alphas, [&](const auto& entry) { return entry.first == path; });
}

void TargetProgress::restore(TreatmentStep& step) const {
  for (const auto& [path, alpha] : alphas)
    if (auto target = step.child(path)) target->alpha = alpha;
}
