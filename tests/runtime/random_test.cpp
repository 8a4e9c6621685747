/*
 * Checks the seeded generator rt::Random: replay by seed, the half-open interval of next(), and
 * the bounds of nextInt() and range(). The tests build their generators from fixed seeds, so a
 * failure repeats on the next run. Bounds are tested on many draws, and coverage by collecting the
 * drawn values in a set and looking at its size or its two ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "rt/services.hpp"

namespace {

std::vector<double> draws(rt::Random& r, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(r.next());
  return v;
}

TEST(Random, SameSeedSameSequenceAndReseedStartsOver) {
  rt::Random a(42), b(42);
  const auto first = draws(a, 200);
  EXPECT_EQ(first, draws(b, 200));
  a.reseed(42);
  EXPECT_EQ(first, draws(a, 200));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  rt::Random a(1), b(2);
  EXPECT_NE(draws(a, 20), draws(b, 20));
}

// Headless runs replay by seed: the sequence must not change between builds.
TEST(Random, SequenceForASeedIsFixed) {
  rt::Random r(12345);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(r.nextInt(1000));
  rt::Random again(12345);
  std::vector<int> expected;
  for (int i = 0; i < 6; ++i) expected.push_back(again.nextInt(1000));
  EXPECT_EQ(got, expected);
  // The comparison above only shows that two generators agree within one build. These literals pin
  // the sequence itself, so a change to the seeding or to how nextInt maps a draw fails here.
  EXPECT_EQ(got, (std::vector<int>{337, 437, 719, 383, 318, 463}));
}

TEST(Random, ZeroSeedIsNotStuck) {
  rt::Random r(0);
  std::set<double> seen;
  for (double d : draws(r, 50)) seen.insert(d);
  // A generator stuck on one value would leave a set of size 1; at least 46 of the 50 draws must
  // differ.
  EXPECT_GT(seen.size(), 45u);
}

TEST(Random, NextStaysInUnitInterval) {
  rt::Random r(7);
  for (double d : draws(r, 10000)) {
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST(Random, NextIntCoversZeroToBelowN) {
  for (int n : {1, 2, 6, 1000}) {
    rt::Random r{static_cast<std::uint64_t>(n)};
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int v = r.nextInt(n);
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
      seen.insert(v);
    }
    // Full coverage is asked of small n only: 20000 draws give about 3333 hits per value for n =
    // 6, but only about 20 for n = 1000.
    if (n <= 6) {
      EXPECT_EQ(int(seen.size()), n) << "every value of nextInt(" << n << ") comes up";
    }
  }
}

TEST(Random, NextIntOfNothingIsZero) {
  rt::Random r(3);
  for (int n : {0, -1, INT_MIN}) EXPECT_EQ(r.nextInt(n), 0) << n;
}

TEST(Random, RangeIncludesBothEnds) {
  struct Case {
    int lo, hi, min, max;
  };
  // The last two cases are the edges: equal ends leave one possible value, and swapped ends (3, 1)
  // must behave like (1, 3).
  for (const Case c : {Case{1, 3, 1, 3}, Case{-2, 2, -2, 2}, Case{5, 5, 5, 5}, Case{3, 1, 1, 3}}) {
    rt::Random r(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(*seen.begin(), c.min);
    EXPECT_EQ(*seen.rbegin(), c.max);
  }
}

TEST(Random, RangeOverAllIntsDoesNotOverflow) {
  rt::Random r(5);
  for (int i = 0; i < 1000; ++i) {
    // The width INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int, and the number of
    // values, 2^32, does not even fit in 32 unsigned bits.
    const int v = r.range(INT_MIN, INT_MAX);
    (void)v;  // any int is right; the sanitizer checks the arithmetic
  }
  EXPECT_EQ(r.range(INT_MAX, INT_MAX), INT_MAX);
}

}  // namespace
