#pragma once
// How many times the program asks for memory while something runs: what a call makes (a
// display object, its name, its look) shows up here even when nothing of it stays in sight.

#include <cstdint>

namespace heroine_testing {

// Requests for memory since the program started, on this thread.
std::uint64_t allocationsSoFar();

template <class F>
std::uint64_t allocationsDuring(F&& run) {
  const std::uint64_t before = allocationsSoFar();
  run();
  return allocationsSoFar() - before;
}

}  // namespace heroine_testing
