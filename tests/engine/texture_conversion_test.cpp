#include "engine/texture_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qe {
namespace {

using Rgba = std::array<int, 4>;

Rgba ConvertOne(int r, int g, int b, int mode) {
  Bitmap picture(1, 1);
  picture.Pixels = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                    static_cast<std::uint8_t>(b)};
  const std::vector<std::uint8_t> out = ConvertPicture(picture, mode);
  return {out[0], out[1], out[2], out[3]};
}

TEST(TextureConversion, PixelModesAtTheirThresholds) {
  struct Case {
    int mode;
    int r, g, b;
    Rgba expected;
  };
  const Case cases[] = {
      {0, 1, 2, 3, {1, 2, 3, 255}},
      {1, 201, 100, 3, {100, 50, 1, 255}},  // halved, rounding down
      {1, 255, 1, 0, {127, 0, 0, 255}},
      {2, 201, 100, 3, {27, 77, 126, 255}},  // inverted then halved
      {2, 0, 255, 254, {127, 0, 0, 255}},
      {3, 10, 20, 31, {10, 20, 31, 20}},  // 61 / 3 rounds down
      {3, 255, 255, 254, {255, 255, 254, 254}},
      {5, 20, 20, 20, {20, 20, 20, 255}},  // sum 60: opaque
      {5, 20, 20, 19, {20, 20, 19, 0}},    // sum 59: transparent
      {5, 0, 0, 0, {0, 0, 0, 0}},
      {6, 235, 235, 235, {235, 235, 235, 255}},  // sum 705: opaque
      {6, 236, 235, 235, {236, 235, 235, 0}},    // sum 706: transparent
      {6, 255, 255, 255, {255, 255, 255, 0}},
      {7, 10, 20, 31, {10, 20, 31, 235}},
      {7, 255, 255, 255, {255, 255, 255, 0}},
      {4, 1, 2, 3, {1, 2, 3, 255}},  // no such conversion: copied opaque
      {10, 1, 2, 3, {1, 2, 3, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " pixel " + std::to_string(c.r) + "," +
                 std::to_string(c.g) + "," + std::to_string(c.b));
    EXPECT_EQ(ConvertOne(c.r, c.g, c.b, c.mode), c.expected);
  }
}

// The alpha a radial mode gives bitmap pixel (row r from the top, column x) of a 16 x 16 picture.
int RadialAlpha(int mode, int r, int x) {
  Bitmap picture(16, 16);
  const std::vector<std::uint8_t> out = ConvertPicture(picture, mode);
  const int textureRow = 15 - r;
  return out[(static_cast<std::size_t>(textureRow) * 16 + x) * 4 + 3];
}

TEST(TextureConversion, RadialModesByDistanceFromTheCentre) {
  struct Case {
    int r, x;
    int fade, ring;  // alpha of modes 8 and 9
  };
  const Case cases[] = {
      {8, 8, 255, 127},    // centre, d = 0
      {8, 4, 239, 191},    // d = 63.75 -> 64
      {12, 12, 191, 255},  // d = 127.5 -> 128: the ring is opaque
      {8, 0, 0, 1},        // d = 255
      {0, 8, 0, 1},        // top row: d = 255
      {15, 8, 106, 121},   // bottom row is nearer the centre: d = 195.2 -> 195
      {0, 0, 0, 0},        // corner, d = 510
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.r) + " column " + std::to_string(c.x));
    EXPECT_EQ(RadialAlpha(kConvertRadialFade, c.r, c.x), c.fade);
    EXPECT_EQ(RadialAlpha(kConvertRing, c.r, c.x), c.ring);
  }
}

// The radial modes as first written, in extended precision: the integer arithmetic that replaced it
// must give the same alpha everywhere.
int ExtendedPrecisionAlpha(int mode, int row, int column, int width, int height) {
  const long double halfW = width / 2.0L;
  const long double halfH = height / 2.0L;
  const long double dy = row - halfH;
  const long double dx = column - halfW;
  const long double d =
      std::nearbyint((dy * dy + dx * dx) / (halfW * halfW + halfH * halfH) * 510.0L);
  if (mode == kConvertRadialFade) {
    const long double ratio = d / 255.0L;
    return 255 - static_cast<int>(std::min(std::nearbyint(ratio * ratio * 255.0L), 255.0L));
  }
  const int k = std::min(d < 128 ? 128 - static_cast<int>(d) : 2 * static_cast<int>(d) - 256, 255);
  return 255 - k;
}

// Counts the pixels of a width x height picture whose radial alpha differs from the reference.
int RadialMismatches(int width, int height) {
  const Bitmap picture(width, height);
  int mismatches = 0;
  for (const int mode : {kConvertRadialFade, kConvertRing}) {
    const std::vector<std::uint8_t> out = ConvertPicture(picture, mode);
    for (int r = 0; r < height; ++r) {
      const std::uint8_t* texel = out.data() + static_cast<std::size_t>(height - 1 - r) * width * 4;
      for (int x = 0; x < width; ++x, texel += 4) {
        if (texel[3] != ExtendedPrecisionAlpha(mode, r, x, width, height)) ++mismatches;
      }
    }
  }
  return mismatches;
}

// Every pixel of every picture with power-of-two sides up to 1024 (what texture preparation
// makes; every distance 0 ... 510 occurs), and of every size up to 40 x 40, whose odd sides put
// pixels exactly half way between two distances.
TEST(TextureConversion, RadialModesMatchTheExtendedPrecisionFormulaEverywhere) {
  for (int width = 1; width <= 1024; width *= 2) {
    for (int height = 1; height <= 1024; height *= 2) {
      EXPECT_EQ(RadialMismatches(width, height), 0) << width << " x " << height;
    }
  }
  for (int width = 1; width <= 40; ++width) {
    for (int height = 1; height <= 40; ++height) {
      EXPECT_EQ(RadialMismatches(width, height), 0) << width << " x " << height;
    }
  }
  for (const auto& [width, height] : {std::pair{1023, 769}, std::pair{3000, 7}}) {
    EXPECT_EQ(RadialMismatches(width, height), 0) << width << " x " << height;
  }
}

TEST(TextureConversion, TopRowOfThePictureBecomesTheLastTextureRow) {
  Bitmap picture(2, 3);
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < 2; ++x) {
      picture.Row(r)[3 * x] = static_cast<std::uint8_t>(10 * r + x);
    }
  }
  for (const int mode : {0, 3, 8}) {
    const std::vector<std::uint8_t> out = ConvertPicture(picture, mode);
    ASSERT_EQ(out.size(), 2u * 3u * 4u);
    for (int row = 0; row < 3; ++row) {
      for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(out[(row * 2 + x) * 4], 10 * (2 - row) + x) << "mode " << mode;
      }
    }
  }
}

TEST(TextureConversion, PowerOfTwoRounding) {
  const std::pair<int, int> cases[] = {{300, 512}, {0, 1},  {1, 1},
                                       {2, 2},     {3, 4},  {256, 256},
                                       {257, 512}, {-5, 1}, {1 << 30, 1 << 30}};
  for (const auto& [in, out] : cases) EXPECT_EQ(RoundUpToPowerOfTwo(in), out) << in;
}

}  // namespace
}  // namespace qe
