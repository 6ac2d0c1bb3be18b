// Coverage and colour from one frame drawn over black and over white.

#include "output/cut_out.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(CutOutTest, TheDifferenceGivesCoverageAndTheBlackDrawingItsColour) {
  struct Case {
    std::uint8_t black[3];
    std::uint8_t white[3];
    std::uint8_t rgba[4];
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, {0, 0, 0, 0}},           // nothing drawn
      {{200, 10, 90}, {200, 10, 90}, {200, 10, 90, 255}},   // opaque
      {{0, 0, 0}, {128, 128, 128}, {0, 0, 0, 127}},         // half a black shadow
      {{100, 50, 0}, {227, 177, 127}, {199, 100, 0, 128}},  // half an orange edge
      {{10, 10, 10}, {8, 9, 10}, {10, 10, 10, 255}},        // rounding: white below black
      {{0, 0, 0}, {254, 255, 255}, {0, 0, 0, 0}},           // all but nothing
      {{4, 0, 0}, {255, 252, 252}, {255, 0, 0, 3}},         // colour clamped at 255
  };
  Bitmap black(static_cast<int>(std::size(cases)), 1);
  Bitmap white(black.Width, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    for (int k = 0; k < 3; ++k) {
      black.Pixels[3 * i + k] = cases[i].black[k];
      white.Pixels[3 * i + k] = cases[i].white[k];
    }
  }
  const RgbaBitmap picture = CutOut(black, white);
  ASSERT_EQ(picture.Width, black.Width);
  ASSERT_EQ(picture.Height, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(picture.Pixels[4 * i + k], cases[i].rgba[k]) << "case " << i << " channel " << k;
  }
  EXPECT_THROW(CutOut(Bitmap(2, 2), Bitmap(2, 3)), PictureError);
}

}  // namespace
}  // namespace qe
