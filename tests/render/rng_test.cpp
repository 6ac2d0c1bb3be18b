/*
 * Checks UniformRandom: equal seeds give equal sequences and a different seed differs somewhere in
 * 100 draws, reseeding restarts the sequence, Next stays in [0, 1) with a mean near one half, and
 * Below(n) stays in [0, n) and reaches every value.
 */
#include "render/rng.h"

#include <gtest/gtest.h>

#include <set>

namespace qe {
namespace {

TEST(UniformRandom, SameSeedSameSequence) {
  UniformRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
  // Seeding again starts the sequence over.
  UniformRandom d;
  const double first = d.Next();
  d.Next();
  d.Seed(UniformRandom::kDefaultSeed);
  EXPECT_EQ(d.Next(), first);
}

TEST(UniformRandom, StaysInRangeAndCoversIt) {
  UniformRandom r(7);
  double low = 1, high = 0, sum = 0;
  const int draws = 200000;
  for (int i = 0; i < draws; ++i) {
    const double x = r.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    low = std::min(low, x);
    high = std::max(high, x);
    sum += x;
  }
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
  EXPECT_NEAR(sum / draws, 0.5, 0.01);

  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const int k = r.Below(300);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 300);
    seen.insert(k);
  }
  // 20000 draws over 300 values average about 67 per value, so a value never seen points at the
  // generator rather than chance.
  EXPECT_EQ(seen.size(), 300u);
  EXPECT_EQ(r.Below(1), 0);
}

}  // namespace
}  // namespace qe
