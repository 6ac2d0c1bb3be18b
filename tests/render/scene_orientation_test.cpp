#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace qe {
namespace {

using test::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

class SceneOrientationTest : public test::SceneTest {
 protected:
  // Where the cover picture goes: the BOX shows slot 18, the BOOK its material 0.
  void LoadCover(int kind) {
    program_.Cover.ObjectKind = kind;
    const int slot = kind == 0 ? 18 : scene_.Models[0].Materials[0].TextureSlot;
    SetSplitTexture(slot, kRed, kBlue);
  }
  // Reddish and bluish, whatever the light and the table over a reflection make of them.
  static bool Reddish(const Rgb& c) { return c.r > c.b + 50; }
  static bool Bluish(const Rgb& c) { return c.b > c.r + 50; }
};

TEST_F(SceneOrientationTest, FrontShowsTheCoverUnmirroredForBothObjects) {
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind == 0 ? "BOX" : "BOOK");
    LoadCover(kind);
    const Bitmap frame = Render();
    Keep(frame, kind == 0 ? "orientation_box" : "orientation_book");
    // Points on the front face (z = -0.25 for the book, -0.5 for the box), a quarter of the
    // way in from either side.
    const double z = kind == 0 ? -0.5 : -0.25;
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
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind == 0 ? "BOX" : "BOOK");
    LoadCover(kind);
    const Bitmap frame = Render();
    Keep(frame, kind == 0 ? "reflection_box" : "reflection_book");
    // Just under the table line, the mirror image of the front's lower part.
    const double z = kind == 0 ? -0.5 : -0.25;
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
