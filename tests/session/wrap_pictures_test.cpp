#include "session/wrap_pictures.h"

#include <gtest/gtest.h>

#include "app/error.h"
#include "document/cover_codes.h"

namespace qe {
namespace {

// A wrap at 100 pixels an inch of 6 x 9 trim, 0.5 spine and 0.125 bleed: grey bleed, then the
// back red, the spine green and the front blue.
Bitmap ColouredWrap(int width = 1275, int height = 925) {
  Bitmap wrap(width, height);
  const double sx = width / 12.75;
  const double sy = height / 9.25;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = wrap.Row(y) + 3 * x;
      const double u = x / sx;
      const double v = y / sy;
      p[0] = p[1] = p[2] = 128;
      if (v < 0.125 || v >= 9.125 || u < 0.125 || u >= 12.625) continue;
      p[0] = p[1] = p[2] = 0;
      if (u < 6.125)
        p[0] = 255;
      else if (u < 6.625)
        p[1] = 255;
      else
        p[2] = 255;
    }
  }
  return wrap;
}

// Whether every pixel of the piece has only the channel given at 255; at a scale of no whole
// number of pixels a cut may take one column of its neighbour.
bool AllOf(const Bitmap& piece, int channel) {
  for (int y = 0; y < piece.Height; ++y)
    for (int x = 1; x + 1 < piece.Width; ++x)
      for (int k = 0; k < 3; ++k)
        if (piece.Row(y)[3 * x + k] != (k == channel ? 255 : 0)) return false;
  return true;
}

const WrapLayout kSixByNine{6, 9, 0.5, 0.125};

TEST(WrapPictures, CutsBackSpineAndFrontWithoutTheBleed) {
  // The exact size, and one 1.5 % wider: the cuts follow the picture's own scale.
  for (const int width : {1275, 1294}) {
    const WrapPieces pieces = CutWrap(ColouredWrap(width), kSixByNine, "wrap.png");
    EXPECT_TRUE(AllOf(pieces.Back, 0)) << width;
    EXPECT_TRUE(AllOf(pieces.Spine, 1)) << width;
    EXPECT_TRUE(AllOf(pieces.Front, 2)) << width;
    EXPECT_EQ(pieces.Front.Height, 900);
    EXPECT_EQ(pieces.Back.Width, pieces.Front.Width);
    EXPECT_NEAR(pieces.Spine.Width, 50 * width / 1275.0, 1);
    EXPECT_NEAR(pieces.Front.Width, 600 * width / 1275.0, 1);
  }
}

TEST(WrapPictures, AWidthOffByMoreThanTwoPercentIsRefusedWithBothSizes) {
  try {
    CutWrap(ColouredWrap(1310), kSixByNine, "wrap.png");
    FAIL() << "taken";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(),
                 "wrap.png is 1310 x 925 pixels; a wrap of trim 6 x 9, spine 0.5 and bleed "
                 "0.125 is 12.75 x 9.25, so 1275 x 925 pixels at that height (2 % either way)");
  }
  // A spine of less than two pixels can't make a picture.
  EXPECT_THROW(CutWrap(ColouredWrap(1211, 925), WrapLayout{6, 9, 0.01, 0.125}, "w"), InputError);
}

TEST(WrapPictures, ProportionsFollowTrimAndSpine) {
  // 6 x 9 on a book 5 high: the front 3.33 wide of 3.9, the spine 0.28 of 0.5.
  const auto book = WrapProportions(kSixByNine, int(ObjectKind::Book));
  EXPECT_FLOAT_EQ(book[0], 0.86f);
  EXPECT_FLOAT_EQ(book[1], 1.0f);
  EXPECT_FLOAT_EQ(book[2], 0.56f);
  const auto box = WrapProportions(kSixByNine, int(ObjectKind::Box));
  EXPECT_FLOAT_EQ(box[0], 0.84f);
  EXPECT_FLOAT_EQ(box[2], 0.28f);
  // A thin spine stops at the bars' least.
  EXPECT_FLOAT_EQ(WrapProportions({6, 9, 0.05, 0}, int(ObjectKind::Book))[2], 0.2f);
}

}  // namespace
}  // namespace qe
