#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace qe {
namespace {

using test::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

class SceneOrientationTest : public test::SceneTest {
 protected:
  void LoadCover(ObjectKind kind) {
    program_.Cover.ObjectKind = int(kind);
    SetSplitTexture(CoverPictureSlot(kind), kRed, kBlue);
  }
  // Reddish and bluish, whatever the light and the table over a reflection make of them.
  static bool Reddish(const Rgb& c) { return c.r > c.b + 50; }
  static bool Bluish(const Rgb& c) { return c.b > c.r + 50; }
};

TEST_F(SceneOrientationTest, FrontShowsTheCoverUnmirroredForBothObjects) {
  for (const ObjectKind kind : {ObjectKind::Box, ObjectKind::Book}) {
    SCOPED_TRACE(kind == ObjectKind::Box ? "BOX" : "BOOK");
    LoadCover(kind);
    const Bitmap frame = Render();
    Keep(frame, kind == ObjectKind::Box ? "orientation_box" : "orientation_book");
    // Points on the front face (z = -0.25 for the book, -0.5 for the box), a quarter of the
    // way in from either side.
    const double z = kind == ObjectKind::Box ? -0.5 : -0.25;
    const test::WindowPoint left = Project(1, 0, z);
    const test::WindowPoint right = Project(-1, 0, z);
    ASSERT_LT(left.x, right.x) << "the start view looks at the front";
    EXPECT_TRUE(Reddish(PixelAt(frame, left.x, left.y)))
        << ToString(PixelAt(frame, left.x, left.y));
    EXPECT_TRUE(Bluish(PixelAt(frame, right.x, right.y)))
        << ToString(PixelAt(frame, right.x, right.y));
  }
}

TEST_F(SceneOrientationTest, ReflectionLiesUnderTheObjectWithTheSameSides) {
  program_.Cover.DrawTable = 1;
  program_.Cover.Reflection = 1;
  for (const ObjectKind kind : {ObjectKind::Box, ObjectKind::Book}) {
    SCOPED_TRACE(kind == ObjectKind::Box ? "BOX" : "BOOK");
    LoadCover(kind);
    const Bitmap frame = Render();
    Keep(frame, kind == ObjectKind::Box ? "reflection_box" : "reflection_book");
    // Just under the table line, the mirror image of the front's lower part.
    const double z = kind == ObjectKind::Box ? -0.5 : -0.25;
    const test::WindowPoint left = Project(1, -3, z);
    const test::WindowPoint right = Project(-1, -3, z);
    EXPECT_TRUE(Reddish(PixelAt(frame, left.x, left.y)))
        << ToString(PixelAt(frame, left.x, left.y));
    EXPECT_TRUE(Bluish(PixelAt(frame, right.x, right.y)))
        << ToString(PixelAt(frame, right.x, right.y));
  }
}

}  // namespace
}  // namespace qe
