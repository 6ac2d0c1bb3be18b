#include "engine/nearest_resize.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

// A picture whose red byte is its column and green byte its row.
Bitmap Ramp(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.Row(y)[3 * x] = static_cast<std::uint8_t>(x);
      b.Row(y)[3 * x + 1] = static_cast<std::uint8_t>(y);
    }
  }
  return b;
}

TEST(ResizeNearest, PicksSourcePixelsWithTiesToEven) {
  struct Case {
    int from, to;
    std::vector<int> expected;  // source column for each target column
  };
  const Case cases[] = {
      {4, 8, {0, 0, 1, 2, 2, 2, 3, 4 - 1}},  // 7*4/8 = 3.5 -> 4, kept inside the source
      {3, 2, {0, 2}},                        // 1.5 -> 2
      {5, 2, {0, 2}},                        // 2.5 -> 2
      {1, 4, {0, 0, 0, 0}},                  // 0.75 would round past the only column
      {6, 3, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    const Bitmap out = ResizeNearest(Ramp(c.from, 1), c.to, 1);
    ASSERT_EQ(out.Width, c.to);
    for (int x = 0; x < c.to; ++x) {
      EXPECT_EQ(out.Row(0)[3 * x], c.expected[x]) << c.from << "->" << c.to << " x=" << x;
    }
  }
}

TEST(ResizeNearest, RowsScaleLikeColumns) {
  const Bitmap out = ResizeNearest(Ramp(2, 3), 2, 2);
  EXPECT_EQ(out.Row(0)[1], 0);
  EXPECT_EQ(out.Row(1)[1], 2);  // 1 * 3 / 2 = 1.5 -> 2
}

TEST(ResizeNearest, EmptySourceIsRefused) {
  EXPECT_THROW(ResizeNearest(Bitmap(), 4, 4), PictureError);
}

TEST(ReduceByArea, EverySourcePixelCountsOnceInItsBox) {
  // Columns 0..4 into 2: boxes [0, 2) and [2, 5); rows 0..2 into 1.
  const Bitmap out = ReduceByArea(Ramp(5, 3), 2, 1);
  ASSERT_EQ(out.Width, 2);
  ASSERT_EQ(out.Height, 1);
  EXPECT_EQ(out.Row(0)[0], 1);  // (0 + 1) / 2 = 0.5 rounds up
  EXPECT_EQ(out.Row(0)[3], 3);  // (2 + 3 + 4) / 3
  EXPECT_EQ(out.Row(0)[1], 1);  // rows 0, 1, 2
  EXPECT_EQ(out.Row(0)[4], 1);

  // Fine stripes become their mean instead of one stripe's colour.
  Bitmap stripes(64, 2);
  for (int x = 0; x < 64; x += 2) {
    for (int y = 0; y < 2; ++y) stripes.Row(y)[3 * x + 2] = 250;
  }
  const Bitmap grey = ReduceByArea(stripes, 8, 2);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(grey.Row(1)[3 * x + 2], 125) << x;

  // The same size is a copy.
  EXPECT_EQ(ReduceByArea(Ramp(7, 5), 7, 5).Pixels, Ramp(7, 5).Pixels);
}

TEST(ReduceByArea, GrowingOrEmptyIsRefused) {
  EXPECT_THROW(ReduceByArea(Ramp(4, 4), 5, 4), PictureError);
  EXPECT_THROW(ReduceByArea(Ramp(4, 4), 4, 0), PictureError);
  EXPECT_THROW(ReduceByArea(Bitmap(), 1, 1), PictureError);
}

}  // namespace
}  // namespace qe
