// The run's one random source: xorshift128+, seeded through splitmix64 so that any seed
// (0 included) gives a well-mixed, non-zero state and the same sequence on every platform.

#include <cstdint>
#include <utility>

#include "rt/services.hpp"

namespace rt {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  state_[0] = splitmix64(x);
  state_[1] = splitmix64(x);
  if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;  // the one state xorshift cannot leave
}

double Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  const std::uint64_t result = s0 + s1;
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
  // The top 53 bits make a double in [0, 1) with every value equally likely.
  return double(result >> 11) * 0x1.0p-53;
}

int Random::nextInt(int n) {
  if (n <= 0) return 0;
  auto i = static_cast<std::int64_t>(next() * double(n));
  return static_cast<int>(i < n ? i : n - 1);
}

int Random::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  const std::int64_t span = std::int64_t(hi) - lo + 1;
  auto i = static_cast<std::int64_t>(next() * double(span));
  if (i >= span) i = span - 1;
  return static_cast<int>(lo + i);
}

}  // namespace rt
