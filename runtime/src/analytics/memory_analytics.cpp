/*
 * Keeps analytics calls in memory, dropping them while supported_ is false.
 */
#include "rt/analytics.hpp"

namespace rt {

void MemoryAnalytics::start(const std::string& trackingId) {
  if (!supported_) return;
  started_ = true;
  trackingId_ = trackingId;
}

// started_ is not checked, so views before start() are kept.
void MemoryAnalytics::trackView(const std::string& name) {
  if (supported_) views_.push_back(name);
}

}  // namespace rt
