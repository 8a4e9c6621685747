#pragma once
// Where the fight cloud stands in the floor's stacking when the fight is on the front bench:
// eleven places over the bench, so that it covers the front row's pets, but never past the
// last child the floor has.

#include <algorithm>

namespace tolly {

inline constexpr int CLOUD_OVER_BENCH = 11;

// The child index for the cloud, given the bench's index and the floor's number of children.
constexpr int frontRowCloudIndex(int benchIndex, int children) {
  return std::clamp(benchIndex + CLOUD_OVER_BENCH, 0, std::max(0, children - 1));
}

}  // namespace tolly
