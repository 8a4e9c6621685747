#pragma once
// Milliseconds on the steady clock since `start`: what every timed stretch of a benchmark reads.

#include <chrono>

namespace bench {

inline double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace bench
