// The width proportion that gives the object's front its picture's shape.

#include "session/front_proportions.h"

#include <gtest/gtest.h>

#include "document/cover_codes.h"

namespace qe {
namespace {

TEST(FrontWidthProportionTest, GivesTheFrontThePicturesShapeWithinTheBars) {
  constexpr int kBook = int(ObjectKind::Book);
  constexpr int kBox = int(ObjectKind::Box);
  struct Case {
    int width, height, kind;
    float sizeY;
    float expected;  // a track bar position / 50
  };
  const Case cases[] = {
      // 2:3 on the book's 3.9 x 5 front board: 0.667 * 5 / 3.9 = 0.855.
      {1600, 2400, kBook, 1.0f, 43 / 50.0f},
      // The box's front is 4 x 5: 0.667 * 5 / 4 = 0.833.
      {1600, 2400, kBox, 1.0f, 42 / 50.0f},
      // The board's own shape keeps the default.
      {390, 500, kBook, 1.0f, 1.0f},
      // A taller object needs a wider front for the same picture.
      {1600, 2400, kBook, 1.5f, 64 / 50.0f},
      // Beyond the bars' range: held at its ends.
      {4000, 500, kBook, 1.0f, 2.0f},
      {100, 2000, kBook, 1.0f, 0.2f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrontWidthProportion(c.width, c.height, c.kind, c.sizeY), c.expected)
        << c.width << "x" << c.height << " kind " << c.kind << " Y " << c.sizeY;
  }
}

}  // namespace
}  // namespace qe
