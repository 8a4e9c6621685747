#pragma once
// The stage's clock counted in whole microseconds, so that repeated ticks of 1/25 s add up
// exactly: 25 ticks are one second, never 0.9999999.

#include <cmath>
#include <cstdint>

namespace rt {

// Negative and not-a-number count as 0; anything past ten thousand years as that.
inline std::int64_t toMicroseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<std::int64_t>(std::llround(std::fmin(seconds, 3.0e11) * 1e6));
}

}  // namespace rt
