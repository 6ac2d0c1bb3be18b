#include "render/readback.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

// A frame as GL returns it: rows bottom first, each padded to the pack alignment. Pixel (x, y)
// counted from the top holds (10 * y + x, 100 + x, 200 + y), alpha 77; padding bytes are 0xEE.
std::vector<std::uint8_t> GlFrame(int width, int height, ReadbackFormat format,
                                  std::size_t stride) {
  const int channels = static_cast<int>(format);
  std::vector<std::uint8_t> data(stride * height, 0xEE);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data.data() + stride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = row + channels * x;
      p[0] = static_cast<std::uint8_t>(10 * y + x);
      p[1] = static_cast<std::uint8_t>(100 + x);
      p[2] = static_cast<std::uint8_t>(200 + y);
      if (channels == 4) p[3] = 77;
    }
  }
  return data;
}

TEST(Readback, FlipsRowsDropsAlphaAndSkipsPadding) {
  struct Case {
    int width, height;
    ReadbackFormat format;
    int alignment;
    std::size_t stride;
  };
  const Case cases[] = {
      {3, 2, ReadbackFormat::Rgb, 4, 12},  // 9 bytes padded to 12
      {3, 2, ReadbackFormat::Rgb, 1, 9},  {5, 3, ReadbackFormat::Rgba, 4, 20},
      {4, 1, ReadbackFormat::Rgb, 8, 16}, {1, 4, ReadbackFormat::Rgb, 4, 4},
  };
  for (const Case& c : cases) {
    const std::size_t stride = ReadbackRowStride(c.width, c.format, c.alignment);
    ASSERT_EQ(stride, c.stride) << c.width;
    const std::vector<std::uint8_t> data = GlFrame(c.width, c.height, c.format, stride);
    const Bitmap b = BitmapFromReadback(data.data(), c.width, c.height, c.format, stride);
    ASSERT_EQ(b.Width, c.width);
    ASSERT_EQ(b.Height, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const std::uint8_t* p = b.Row(y) + 3 * x;
        EXPECT_EQ(p[0], 10 * y + x) << c.width << "x" << c.height << " at " << x << "," << y;
        EXPECT_EQ(p[1], 100 + x);
        EXPECT_EQ(p[2], 200 + y);
      }
    }
  }
}

}  // namespace
}  // namespace qe
