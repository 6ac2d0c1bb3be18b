#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/draw_scene.h"
#include "scene_fixture.h"

namespace qe {
namespace {

using test::Rgb;
using test::WindowPoint;

int Brightness(const Rgb& c) {
  return c.r + c.g + c.b;
}

class ScenePassesTest : public test::SceneTest {
 protected:
  Rgb At(const Bitmap& frame, double x, double y, double z) {
    const WindowPoint p = Project(x, y, z);
    return PixelAt(frame, p.x, p.y);
  }
};

// From behind and above, the shadow lies between the eye and the object.
TEST_F(ScenePassesTest, ShadowDarkensTheTableUnderTheObjectWithOrWithoutTable) {
  program_.Cover.ObjectKind = int(ObjectKind::Box);
  pitch_ = 40;
  spin_ = 0;
  for (const bool table : {true, false}) {
    SCOPED_TRACE(table ? "table" : "no table");
    program_.Cover.DrawTable = table;
    program_.Cover.Shadow = 0;
    const Bitmap plain = Render();
    program_.Cover.Shadow = 1;
    const Bitmap shaded = Render();
    Keep(shaded, table ? "shadow_table" : "shadow_no_table");
    // On the table, just behind the object's foot, and far off to the side.
    const Rgb before = At(plain, 0, -2.5, 1.5), after = At(shaded, 0, -2.5, 1.5);
    EXPECT_LT(Brightness(after), Brightness(before) * 0.7)
        << ToString(before) << " " << ToString(after);
    EXPECT_TRUE(Near(At(plain, 5, -2.5, 1.5), At(shaded, 5, -2.5, 1.5), 1));
  }
}

TEST_F(ScenePassesTest, ReflectionShowsOnlyOnTheTable) {
  program_.Cover.ObjectKind = int(ObjectKind::Box);
  SetSolidTexture(kCoverCopySlot, Rgb{255, 0, 0});
  struct Case {
    bool table, reflection, reflected;
  };
  for (const Case& c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << ", reflection " << c.reflection);
    program_.Cover.DrawTable = c.table;
    program_.Cover.Reflection = c.reflection;
    const Bitmap frame = Render();
    // The mirror image of the box's front, well below the table line.
    const Rgb mirrored = At(frame, 0, -4.5, -0.5);
    EXPECT_EQ(mirrored.r > mirrored.b + 60, c.reflected) << ToString(mirrored);
  }
}

// Reflection and shadow in the stencil variants: only where the floor shape is. At eye level the
// floor disc is a thin band on the screen, so the mirror image far below the table line lies
// outside it; just under the line it lies inside.
TEST_F(ScenePassesTest, StencilFloorConfinesTheReflectionToTheFloorShape) {
  program_.Cover.ObjectKind = int(ObjectKind::Box);
  program_.Cover.DrawTable = 1;
  program_.Cover.Reflection = 1;
  SetSolidTexture(kCoverCopySlot, Rgb{255, 0, 0});
  struct Case {
    bool stencil, floorV2, farReflected;
  };
  for (const Case& c :
       {Case{false, false, true}, Case{true, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "stencil " << c.stencil << ", v2 " << c.floorV2);
    renderer_.Settings.StencilFloor = c.stencil;
    renderer_.Settings.FloorV2 = c.floorV2;
    const Bitmap frame = Render();
    Keep(frame, std::string("stencil_") + (c.stencil ? "on" : "off") + (c.floorV2 ? "_v2" : ""));
    const Rgb nearLine = At(frame, 0, -2.8, -0.5);
    const Rgb farBelow = At(frame, 0, -6, -0.5);
    EXPECT_GT(nearLine.r, nearLine.b + 40) << ToString(nearLine);
    EXPECT_EQ(farBelow.r > farBelow.b + 60, c.farReflected) << ToString(farBelow);
  }
}

// Seen from above: the plain floor disc has radius 7, the second one 5.5; with "Floor v.2" the
// table shows only inside it, and the lower layer is half as large.
TEST_F(ScenePassesTest, FloorV2ConfinesBothTableLayers) {
  program_.Cover.ObjectKind = int(ObjectKind::Book);
  program_.Cover.DrawTable = 1;
  pitch_ = 90;
  zoom_ = 0.3;
  struct Case {
    bool stencil, floorV2;
    bool tableAt6, tableAt4;
  };
  const Case cases[] = {
      {false, false, true, true},
      {true, false, true, true},
      {true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stencil " << c.stencil << ", v2 " << c.floorV2);
    renderer_.Settings.StencilFloor = c.stencil;
    renderer_.Settings.FloorV2 = c.floorV2;
    const Bitmap frame = Render();
    Keep(frame,
         std::string("floor_") + (c.stencil ? "stencil" : "plain") + (c.floorV2 ? "_v2" : ""));
    const Rgb clear = ClearColour();
    EXPECT_EQ(!Near(At(frame, 6, -2.51, 0), clear, 4), c.tableAt6);
    EXPECT_EQ(!Near(At(frame, 4, -2.51, 0), clear, 4), c.tableAt4);
  }
}

// The "Light" setting holds for the whole scene: drawing the table and the unlit BOX leave
// lighting as the frame set it. The light is made dim (ambient only, half strength), so a lit
// white surface shows half grey.
TEST_F(ScenePassesTest, TheLightSettingHoldsAfterTheTableAndTheBox) {
  program_.Cover.DrawTable = 1;
  const Rgb white{255, 255, 255};
  struct Case {
    ObjectKind kind;
    bool light;
    int expected;
  };
  const ObjectKind box = ObjectKind::Box, book = ObjectKind::Book;
  for (const Case& c : {Case{box, true, 128}, Case{box, false, 255}, Case{book, true, 128},
                        Case{book, false, 255}}) {
    SCOPED_TRACE(testing::Message() << (c.kind == box ? "BOX" : "BOOK") << ", light " << c.light);
    program_.Cover.ObjectKind = int(c.kind);
    program_.Cover.ItemCount = 0;
    renderer_.Settings.Light = c.light;
    SetSolidTexture(CoverPictureSlot(c.kind), white);
    // An item on the BOX, the BOOK's own front.
    if (c.kind == box) AddItem(Face::Front, 0, 0, 1, 1, white);
    BeginFrame();
    const GLfloat none[] = {0, 0, 0, 1};
    const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    DrawScene(renderer_);
    const Bitmap frame = ReadFrame();
    const Rgb got = At(frame, 0, 0, c.kind == box ? -0.5 : -0.25);
    EXPECT_TRUE(Near(got, Rgb{c.expected, c.expected, c.expected}, 3)) << ToString(got);
  }
}

// Seen from the side, a turn of the reflection about the table line moves its far end along z,
// across the screen: by 5 sin(angle) for the 5-unit-tall box.
class ReflectionFanTest : public ScenePassesTest {
 protected:
  void SetUp() override {
    ScenePassesTest::SetUp();
    program_.Cover.ObjectKind = int(ObjectKind::Box);
    program_.Cover.DrawTable = 1;
    program_.Cover.Reflection = 1;
    SetSolidTexture(kCoverCopySlot, Rgb{255, 0, 0});
    spin_ = 90;
    zoom_ = 0.7;
    panY_ = 3;  // the mirror image in the frame's middle
  }
  // The column where the red mirror image starts in the row under object height y, z = 0.
  std::optional<int> LeftEdgeAt(const Bitmap& frame, double y) {
    const WindowPoint row = Project(0, y, 0);
    for (int x = 0; x < frame.Width; ++x) {
      const Rgb c = PixelAt(frame, x, row.y);
      if (c.r > c.b + 60 && c.r > c.g + 60) return x;
    }
    return std::nullopt;
  }
};

TEST_F(ReflectionFanTest, HighQualityPassesTurnTheReflectionAcrossTheFan) {
  const Bitmap normal = Render();
  const auto normalFar = LeftEdgeAt(normal, -6.5);
  const auto normalNear = LeftEdgeAt(normal, -2.7);
  ASSERT_TRUE(normalFar && normalNear);
  // Screen pixels per unit of z at the far end.
  const double perUnit = Project(0, -6.5, 1).x - Project(0, -6.5, 0).x;

  program_.Cover.HighQuality = 1;
  struct Case {
    int n, k;
  };
  for (const Case& c :
       {Case{8, 1}, Case{8, 4}, Case{8, 8}, Case{64, 1}, Case{64, 32}, Case{64, 64}}) {
    SCOPED_TRACE(testing::Message() << "pass " << c.k << " of " << c.n);
    renderer_.Pass.PassCount = c.n;
    renderer_.Pass.PassNumber = c.k;
    const Bitmap frame = Render();
    if (c.k == 1 && c.n == 64) Keep(frame, "fan_first");
    if (c.k == 64) Keep(frame, "fan_last");
    const double degrees = std::sqrt(c.n / 2.0) * (2.0 * c.k / c.n - 1);
    const double radians = degrees * M_PI / 180;
    const auto far = LeftEdgeAt(frame, -6.5);
    const auto near = LeftEdgeAt(frame, -2.7);
    ASSERT_TRUE(far && near);
    // The line it turns about stays; 4 units below it the image moves by 4 sin(angle).
    EXPECT_NEAR(*near, *normalNear, 1.5);
    EXPECT_NEAR(*far - *normalFar, 4 * std::sin(radians) * perUnit, 1.5 + 0.1 * std::abs(degrees));
  }
  // Outside a high-quality pass nothing turns.
  renderer_.Pass.PassCount = 0;
  renderer_.Pass.PassNumber = 0;
  EXPECT_EQ(LeftEdgeAt(Render(), -6.5), normalFar);
}

// Seen from straight above with nothing else drawn, the shadow's darkness is its mask: its
// long axis and its spread tell how the fan turned and scaled it.
class ShadowFanTest : public ScenePassesTest {
 protected:
  void SetUp() override {
    ScenePassesTest::SetUp();
    program_.Cover.ObjectKind = 2;  // no object: only the shadow
    program_.Cover.Shadow = 1;
    pitch_ = 90;
    spin_ = 90;
    zoom_ = 0.9;
  }
  struct Spread {
    double angle;   // of the long axis, degrees from +z towards +x of the object frame
    double length;  // standard deviation along it
  };
  Spread Measure(const Bitmap& frame) {
    // The table plane faces the eye, so object x and z map to the screen linearly.
    const WindowPoint o = Project(0, -2.5, 0), ex = Project(1, -2.5, 0), ez = Project(0, -2.5, 1);
    const double a = ex.x - o.x, b = ez.x - o.x, c = ex.y - o.y, d = ez.y - o.y;
    const double det = a * d - b * c;
    const int clear = Brightness(ClearColour());
    double sum = 0, mx = 0, mz = 0, xx = 0, zz = 0, xz = 0;
    for (int row = 0; row < frame.Height; ++row) {
      for (int column = 0; column < frame.Width; ++column) {
        const double w = std::max(0, clear - Brightness(PixelAt(frame, column, row)));
        if (w == 0) continue;
        const double sx = column + 0.5 - o.x, sy = row + 0.5 - o.y;
        const double x = (d * sx - b * sy) / det, z = (-c * sx + a * sy) / det;
        sum += w;
        mx += w * x;
        mz += w * z;
        xx += w * x * x;
        zz += w * z * z;
        xz += w * x * z;
      }
    }
    mx /= sum;
    mz /= sum;
    const double vxx = xx / sum - mx * mx, vzz = zz / sum - mz * mz, vxz = xz / sum - mx * mz;
    // The larger eigenvalue and its direction.
    const double half = (vxx + vzz) / 2, r = std::sqrt((vxx - vzz) * (vxx - vzz) / 4 + vxz * vxz);
    const double angle = 0.5 * std::atan2(2 * vxz, vzz - vxx) * 180 / M_PI;
    return {angle, std::sqrt(half + r)};
  }
};

TEST_F(ShadowFanTest, HighQualityPassesTurnAndScaleTheShadowMask) {
  const Spread normal = Measure(Render());
  EXPECT_NEAR(normal.angle, 0, 0.5);

  program_.Cover.HighQuality = 1;
  struct Case {
    int n, k;
  };
  for (const Case& c : {Case{8, 8}, Case{64, 1}, Case{64, 32}, Case{64, 64}}) {
    SCOPED_TRACE(testing::Message() << "pass " << c.k << " of " << c.n);
    renderer_.Pass.PassCount = c.n;
    renderer_.Pass.PassNumber = c.k;
    const Bitmap frame = Render();
    if (c.k == 1) Keep(frame, "shadow_fan_first");
    const Spread got = Measure(frame);
    const double position = 2.0 * c.k / c.n - 1;
    // Turned by twice the reflection's angle; shrunk to 0.95, then grown towards the ends.
    const double degrees = 2 * std::sqrt(c.n / 2.0) * position;
    EXPECT_NEAR(got.angle, -degrees, 1);
    EXPECT_NEAR(got.length / normal.length, 0.95 * (0.2 * std::abs(position) + 1), 0.03);
  }
}

}  // namespace
}  // namespace qe
