/*
 * Checks how textures are sized: TextureSideFor turns one picture length into a power-of-two side,
 * and TextureNeedsResize and TextureTargetSize decide, from a width, a height and the high-quality
 * setting, whether a picture is resized and to which size.
 */
#include "textures/texture_side.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(TextureSide, SmallestPowerOfTwoNotBelowNineTenthsUpTo1024) {
  // Each pair is a length and its expected side; for example, 285 gives 0.9 × 285 = 256.5, which
  // is above 256, so the side is 512, while 3000 stays at the 1024 cap.
  const int cases[][2] = {{256, 256},  {284, 256},   {285, 512},  {568, 512},
                          {569, 1024}, {3000, 1024}, {1, 1},      {2, 2},
                          {3, 4},      {1024, 1024}, {600, 1024}, {1000, 1024}};
  for (const auto& c : cases) EXPECT_EQ(TextureSideFor(c[0]), c[1]) << c[0];
}

TEST(TextureSide, ResizeRuleAndTargetForBothSettings) {
  struct Case {
    int width, height;
    bool hq;
    bool resize;
    int toWidth, toHeight;
  };
  // Each side is sized on its own, as 284x300 becomes 256x512; high quality resizes 128x128 to
  // 256x256, where the simple setting leaves it as it is.
  const Case cases[] = {
      {1000, 600, false, true, 1024, 1024},  // 0.9 * 600 = 540 > 512
      {1000, 600, true, true, 1024, 1024},  {4000, 3000, false, true, 1024, 1024},
      {4000, 3000, true, true, 1024, 1024}, {128, 128, false, false, 128, 128},
      {128, 128, true, true, 256, 256},     {512, 512, false, false, 512, 512},
      {512, 512, true, false, 512, 512},    {512, 64, true, true, 512, 256},
      {1, 1, false, false, 1, 1},           {284, 300, false, true, 256, 512},
      {256, 1024, true, false, 256, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                 (c.hq ? " high quality" : " simple"));
    EXPECT_EQ(TextureNeedsResize(c.width, c.height, c.hq), c.resize);
    const TextureSize size = TextureTargetSize(c.width, c.height, c.hq);
    EXPECT_EQ(size.Width, c.toWidth);
    EXPECT_EQ(size.Height, c.toHeight);
  }
}

}  // namespace
}  // namespace qe
