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

}  // namespace
}  // namespace qe
