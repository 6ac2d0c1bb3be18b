#include "textures/resample_contributors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qe {
namespace {

TEST(ResampleContributors, ScalesLineUpTheCorners) {
  struct Case {
    int from, to;
    float scale;
  };
  const Case cases[] = {
      {1024, 512, 511.0f / 1023.0f},
      {2, 256, 255.0f},
      {4000, 1024, 1023.0f / 3999.0f},
      {7, 7, 1.0f},
      {1, 256, 256.0f},
      {3, 1, 1.0f / 3.0f},
      {1, 1, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResampleScale(c.from, c.to), c.scale) << c.from << " -> " << c.to;
  }
}

TEST(ResampleContributors, MirrorsOnceThenStaysInside) {
  struct Case {
    int j, length, index;
  };
  const Case cases[] = {
      {-2, 5, 2}, {0, 5, 0}, {4, 5, 4},
      {5, 5, 4},  {7, 5, 2}, {-3, 2, 1},  // mirrored to 3, still outside a two-pixel source
      {4, 2, 0},                          // mirrored to -1
      {-1, 1, 0}, {3, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirrorIndex(c.j, c.length), c.index) << c.j << " in " << c.length;
  }
}

TEST(ResampleContributors, ShrinkingWidensTheReachAndScalesTheWeights) {
  const ContributorTable table = MakeContributors(1024, 512, Lanczos3Filter, 3.0f);
  EXPECT_EQ(table.Scale, 511.0f / 1023.0f);
  EXPECT_EQ(table.Reach, 3.0f / table.Scale);
  EXPECT_GE(table.Room, static_cast<int>(2.0f * table.Reach + 1.0f));
  ASSERT_EQ(table.Count.size(), 512u);

  // Target column 256 sits at source 256 / scale = 512.5; the window reaches 6 source pixels
  // either side, and the weights (each times the scale) add up to about one.
  const int i = 256;
  const float center = static_cast<float>(i) / table.Scale;
  float total = 0.0f;
  for (int k = 0; k < table.Count[i]; ++k) {
    EXPECT_LE(std::fabs(table.Indices(i)[k] - center), table.Reach);
    total += table.Weights(i)[k];
  }
  EXPECT_EQ(table.Count[i], 12);
  EXPECT_NEAR(total, 1.0f, 0.01f);
  // The nearest source pixels weigh most: Lanczos3(0.25) times the scale.
  EXPECT_FLOAT_EQ(table.Weights(i)[5],
                  Lanczos3Filter((center - 512.0f) * table.Scale) * table.Scale);
  EXPECT_EQ(table.Indices(i)[5], 512);
}

TEST(ResampleContributors, EnlargingUsesTheSupportAndMirrorsAtTheEdges) {
  const ContributorTable table = MakeContributors(2, 256, Lanczos3Filter, 3.0f);
  EXPECT_EQ(table.Scale, 255.0f);
  EXPECT_EQ(table.Reach, 3.0f);
  EXPECT_EQ(table.Room, 7);
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < table.Count[i]; ++k) {
      EXPECT_GE(table.Indices(i)[k], 0);
      EXPECT_LE(table.Indices(i)[k], 1);
      EXPECT_NE(table.Weights(i)[k], 0.0f);
    }
  }
  // Column 0 lies on source 0: distances -3..3, whole numbers; only the centre weighs 1.
  ASSERT_EQ(table.Count[0], 5);  // the ends at distance 3 weigh exactly 0 and are left out
  EXPECT_EQ(table.Weights(0)[2], 1.0f);
  EXPECT_EQ(table.Indices(0)[2], 0);
}

TEST(ResampleContributors, ZeroWeightsAreLeftOut) {
  // Box at one to one: only the pixel itself has weight.
  const ContributorTable table = MakeContributors(5, 5, BoxFilter, 0.5f);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(table.Count[i], 1) << i;
    EXPECT_EQ(table.Indices(i)[0], i);
    EXPECT_EQ(table.Weights(i)[0], 1.0f);
  }
}

}  // namespace
}  // namespace qe
