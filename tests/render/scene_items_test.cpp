#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "render/draw_scene.h"
#include "scene_fixture.h"

namespace qe {
namespace {

using test::Rgb;
using test::WindowPoint;

constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};

class SceneItemsTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    // Unlit, so the pixels show the pictures as they are.
    renderer_.Settings.Light = false;
  }
  void UseBox(Rgb colour) {
    program_.Cover.ObjectKind = int(ObjectKind::Box);
    SetSolidTexture(kCoverCopySlot, colour);
  }
  // Renders and returns the pixel under a point of the object's frame.
  Rgb At(const Bitmap& frame, double x, double y, double z) {
    const WindowPoint p = Project(x, y, z);
    return PixelAt(frame, p.x, p.y);
  }
};

// A BOX item lies 1.003 times its face frame out, 0.5 * 1.005 in front of the centre.
constexpr double kBoxItemScale = 1.003;
constexpr double kBoxItemZ = -0.5 * 1.005;

TEST_F(SceneItemsTest, BoxFrontItemCoversItsPlaceWithThePictureUnmirrored) {
  UseBox(kGrey);
  tCoverItem& item = AddItem(Face::Front, 1, 0, 0.5f, 0.5f, kGreen);
  SetSplitTexture(ItemSlot(0), kGreen, kYellow);
  item.PosY = 0.25f;
  const Bitmap frame = Render();
  Keep(frame, "item_box_front");

  // The item covers x -1.5 ... -0.5 and y -0.25 ... 0.75 of the face frame; s = 0 lies at
  // x = -0.5, so the picture's left half (green) covers x -1 ... -0.5.
  const double inset = 0.12;
  struct Probe {
    double x, y;
    Rgb expected;
  };
  const Probe probes[] = {
      {-0.5 - inset, -0.25 + inset, kGreen},
      {-0.5 - inset, 0.75 - inset, kGreen},
      {-1 + inset, 0.25, kGreen},
      {-1 - inset, 0.25, kYellow},
      {-1.5 + inset, -0.25 + inset, kYellow},
      {-1.5 + inset, 0.75 - inset, kYellow},
      {-0.5 + inset, 0.25, kGrey},
      {-1.5 - inset, 0.25, kGrey},
      {-1, -0.25 - inset, kGrey},
      {-1, 0.75 + inset, kGrey},
  };

  for (const Probe& probe : probes) {
    SCOPED_TRACE(testing::Message() << "x " << probe.x << ", y " << probe.y);
    const Rgb c = At(frame, probe.x * kBoxItemScale, probe.y * kBoxItemScale, kBoxItemZ);
    EXPECT_TRUE(Near(c, probe.expected, 2)) << ToString(c);
  }
}

TEST_F(SceneItemsTest, CutElementEdgesTrimsBoxItemsAtTheFaceEdges) {
  UseBox(kGrey);
  // Reaches past x = -2 (left on the face frame's -x side) and past y = 2.5.
  AddItem(Face::Front, 1.75f, 2.25f, 0.5f, 0.5f, kMagenta);
  struct Case {
    bool cut;
    Rgb beyondSide, beyondTop, inside;
  };
  const Rgb clear = ClearColour();
  for (const Case& c :
       {Case{false, kMagenta, kMagenta, kMagenta}, Case{true, clear, clear, kMagenta}}) {
    SCOPED_TRACE(c.cut ? "cut" : "not cut");
    program_.Cover.CutEdges = c.cut;
    const Bitmap frame = Render();
    Keep(frame, c.cut ? "item_box_cut" : "item_box_uncut");
    const double s = kBoxItemScale;
    EXPECT_TRUE(Near(At(frame, -2.15 * s, 2.25 * s, kBoxItemZ), c.beyondSide, 2));
    EXPECT_TRUE(Near(At(frame, -1.75 * s, 2.65 * s, kBoxItemZ), c.beyondTop, 2));
    EXPECT_TRUE(Near(At(frame, -1.75 * s, 2.25 * s, kBoxItemZ), c.inside, 2));
  }
}

TEST_F(SceneItemsTest, CutElementEdgesRemovesItemsOnTheBookTop) {
  program_.Cover.ObjectKind = int(ObjectKind::Book);
  pitch_ = 35;  // looking down onto the top
  AddItem(Face::Top, 0, 0, 1.2f, 0.2f, kMagenta);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "not cut");
    program_.Cover.CutEdges = cut;
    const Bitmap frame = Render();
    Keep(frame, cut ? "item_book_top_cut" : "item_book_top");
    // The top face frame's (x, y) lies at (-x, 2.51, y) of the object.
    int magenta = 0;
    for (const double x : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
      magenta += Near(At(frame, x, 2.51, 0), kMagenta, 2) ? 1 : 0;
    }
    EXPECT_EQ(magenta, cut ? 0 : 5);
  }
}

// The back board spans x -2 ... 1.9 of the object and y -2.5 ... 2.5; cut items keep exactly that.
TEST_F(SceneItemsTest, CutElementEdgesKeepsTheBookBackBoard) {
  program_.Cover.ObjectKind = int(ObjectKind::Book);
  program_.Cover.CutEdges = 1;
  spin_ = 0;                                           // from behind
  AddItem(Face::Back, 0, 0, 2.4f, 0.3f, kMagenta);     // wider than the book
  AddItem(Face::Back, 0, 2.5f, 0.4f, 0.4f, kMagenta);  // reaching over the top
  const Bitmap frame = Render();
  Keep(frame, "item_book_back_cut");
  const double z = 0.27;
  const Rgb clear = ClearColour();
  struct Probe {
    double x, y;
    Rgb expected;
  };
  const Probe probes[] = {
      {1.5, 0, kMagenta}, {1.85, 0, kMagenta}, {-1.5, 0, kMagenta}, {-1.95, 0, kMagenta},
      {2.2, 0, clear},    {-2.2, 0, clear},    {0, 2.3, kMagenta},  {0, 2.75, clear},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "x " << p.x << ", y " << p.y);
    const Rgb got = At(frame, p.x, p.y, z);
    EXPECT_TRUE(Near(got, p.expected, 2)) << ToString(got);
  }
}

// Both triangles of a quad drawn in feedback mode, matched against the corners expected.
bool QuadDrawnAt(const std::vector<test::FeedbackPolygon>& polygons,
                 const std::vector<WindowPoint>& corners) {
  std::vector<bool> seen(corners.size(), false);
  for (const test::FeedbackPolygon& polygon : polygons) {
    std::vector<std::size_t> matched;
    for (const auto& v : polygon) {
      for (std::size_t k = 0; k < corners.size(); ++k) {
        if (std::abs(v[0] - corners[k].x) < 0.01 &&
            std::abs(v[1] - (test::SceneTest::kHeight - corners[k].y)) < 0.01 &&
            std::abs(v[2] - corners[k].depth) < 1e-6) {
          matched.push_back(k);
        }
      }
    }
    if (matched.size() != polygon.size()) continue;
    for (const std::size_t k : matched) seen[k] = true;
  }
  return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

TEST_F(SceneItemsTest, BookBackItemsFloatJustOffTheBackBoardForAnyThickness) {
  program_.Cover.ObjectKind = int(ObjectKind::Book);
  spin_ = 0;  // from behind
  AddItem(Face::Back, 0.3f, 0.2f, 0.5f, 0.75f, kMagenta);
  for (const float sizeZ : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "SizeZ " << sizeZ);
    program_.Cover.SizeZ = sizeZ;
    BeginFrame();
    // The back face frame's (x, y, z) is (-x, y, -z) of the object: the item's centre lies at
    // object x = PosX, and 0.02 outside the board at z = 0.25 after the proportions.
    const double z = 0.25 + 0.02 / sizeZ;
    std::vector<WindowPoint> corners;
    for (const double dx : {-0.5, 0.5}) {
      for (const double dy : {-0.75, 0.75}) corners.push_back(Project(0.3 + dx, 0.2 + dy, z));
    }
    const auto polygons = test::CaptureFeedback([&] { DrawScene(renderer_); });
    EXPECT_TRUE(QuadDrawnAt(polygons, corners));
    // The board itself lies 0.02 further in: the item is in front of it, so it shows.
    const Bitmap frame = Render();
    const WindowPoint centre = Project(0.3, 0.2, z);
    EXPECT_TRUE(Near(PixelAt(frame, centre.x, centre.y), kMagenta, 2));
  }
}

// Each alpha mode's blend factors on a half-transparent picture over the box.
TEST_F(SceneItemsTest, AlphaModesBlendThePictureByTheirFactors) {
  const Rgb under{200, 100, 50};
  const Rgb picture{40, 160, 220};
  const int alpha = 128;
  UseBox(under);
  AddItem(Face::Front, 0, 0, 1, 1, picture);
  SetSolidTexture(ItemSlot(0), picture, alpha);

  using Mix = double (*)(double s, double d, double a);
  struct Case {
    int mode;
    Mix mix;  // per channel, destination alpha 1
  };
  const Case cases[] = {
      {0, [](double s, double d, double a) { return s * a + d * (1 - a); }},
      {1, [](double s, double d, double a) { return s * a + d; }},
      {2, [](double s, double d, double) { return s + d; }},
      {3, [](double s, double d, double a) { return s * (1 - a) + d; }},
      {4, [](double s, double, double a) { return s * (1 - a); }},
      {5, [](double s, double d, double a) { return s * (1 - d) + d * (1 - a); }},
      {6, [](double s, double d, double a) { return s * a + d * (1 - s); }},
      // Not a mode: the blend function stays as the frame set it.
      {7, [](double s, double d, double a) { return s * a + d * (1 - a); }},
      {-1, [](double s, double d, double a) { return s * a + d * (1 - a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "AlphaMode " << c.mode);
    program_.Cover.Items[0].AlphaMode = c.mode;
    const Bitmap frame = Render();
    const Rgb got = At(frame, 0, 0, kBoxItemZ);
    auto channel = [&](int s, int d) {
      const double v = c.mix(s / 255.0, d / 255.0, alpha / 255.0);
      return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    const Rgb expected{channel(picture.r, under.r), channel(picture.g, under.g),
                       channel(picture.b, under.b)};
    EXPECT_TRUE(Near(got, expected, 2)) << ToString(got) << " expected " << ToString(expected);
  }
}

TEST_F(SceneItemsTest, AnItemAfterABumpItemIsDrawnUnlit) {
  renderer_.Settings.Light = true;
  UseBox(kGrey);
  AddItem(Face::Front, 1, 0, 0.5f, 0.5f, kGrey);
  SetSolidTexture(ItemReliefSlot(0), kGrey);
  SetSolidTexture(ItemInvertedReliefSlot(0), kGrey);
  AddItem(Face::Front, -1, 0, 0.5f, 0.5f, Rgb{255, 255, 255});
  for (const bool bump : {false, true}) {
    SCOPED_TRACE(bump ? "after a bump item" : "after a plain item");
    program_.Cover.Items[0].Method =
        int(bump ? TexturingMethod::BumpMapping : TexturingMethod::Normal);
    BeginFrame();
    // Light from ambient only, half strength: a lit white item shows half grey.
    const GLfloat none[] = {0, 0, 0, 1};
    const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    DrawScene(renderer_);
    const Bitmap frame = ReadFrame();
    const int expected = bump ? 255 : 128;
    const Rgb got = At(frame, 1 * kBoxItemScale, 0, kBoxItemZ);
    EXPECT_TRUE(Near(got, Rgb{expected, expected, expected}, 3)) << ToString(got);
  }
}

// Only the two bump methods get relief maps from the loader, so only they are embossed. Any other
// value a cover file may hold draws as "Normal texturing" does, even over relief maps left from
// an earlier bump method, and the item after it stays lit.
TEST_F(SceneItemsTest, MethodsOutsideTheListDrawLikeNormalTexturing) {
  renderer_.Settings.Light = true;
  const Rgb under{200, 100, 50};
  const Rgb picture{40, 160, 220};
  UseBox(under);
  tCoverItem& item = AddItem(Face::Front, 1, 0, 0.5f, 0.5f, picture);
  SetSolidTexture(ItemSlot(0), picture, 128);
  SetSolidTexture(ItemReliefSlot(0), kGrey);
  SetSolidTexture(ItemInvertedReliefSlot(0), kGrey);
  AddItem(Face::Front, -1, 0, 0.5f, 0.5f, kGreen);

  item.Method = int(TexturingMethod::Normal);
  const Bitmap normal = Render();
  Keep(normal, "item_method_normal");
  ASSERT_FALSE(Near(At(normal, -1 * kBoxItemScale, 0, kBoxItemZ), under, 10))
      << "the item shows over the box";

  for (const int method : {7, 8, 1000, std::numeric_limits<int>::max(), -1}) {
    SCOPED_TRACE(testing::Message() << "Method " << method);
    item.Method = method;
    const Bitmap frame = Render();
    Keep(frame, "item_method_" + std::to_string(method));
    for (const double x : {-1.0, 1.0}) {
      const Rgb got = At(frame, x * kBoxItemScale, 0, kBoxItemZ);
      const Rgb expected = At(normal, x * kBoxItemScale, 0, kBoxItemZ);
      EXPECT_TRUE(Near(got, expected, 0))
          << "x " << x << ": " << ToString(got) << " expected " << ToString(expected);
    }
    EXPECT_TRUE(frame.Pixels == normal.Pixels);
  }
}

TEST_F(SceneItemsTest, ItemsWithoutPictureOrFaceDrawNothing) {
  UseBox(kGrey);
  AddItem(Face::Front, 1, 0, 0.5f, 0.5f, kMagenta);
  AddItem(Face::Front, -1, 0, 0.5f, 0.5f, kMagenta).Face = kFaceCount;
  AddItem(Face::Front, 0, 1.5f, 0.5f, 0.5f, kGreen);
  scene_.ReleaseTexture(ItemSlot(0));
  const Bitmap frame = Render();
  EXPECT_TRUE(Near(At(frame, -1 * kBoxItemScale, 0, kBoxItemZ), kGrey, 2));
  EXPECT_TRUE(Near(At(frame, 1 * kBoxItemScale, 0, kBoxItemZ), kGrey, 2));
  // The items after them are drawn as usual.
  EXPECT_TRUE(Near(At(frame, 0, 1.5 * kBoxItemScale, kBoxItemZ), kGreen, 2));
}

}  // namespace
}  // namespace qe
