#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/draw_scene.h"
#include "scene_fixture.h"

namespace qe {
namespace {

using test::Rgb;
using test::WindowPoint;

constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kCyan{0, 255, 255};
constexpr double kBoxItemScale = 1.003;
constexpr double kBoxItemZ = -0.5 * 1.005;

// The selected item 0 in the middle of a BOX front, drawn unlit; the arrows are solid cyan.
class SceneHandlesTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    renderer_.Settings.Light = false;
    program_.Cover.ObjectKind = int(ObjectKind::Box);
    SetSolidTexture(kCoverCopySlot, kGrey);
    SetSolidTexture(kPointerSlot, kCyan);
    program_.SelectedItem = 0;
  }
  // A point of item 0's frame on the BOX front.
  WindowPoint OnFront(double x, double y) {
    return Project(x * kBoxItemScale, y * kBoxItemScale, kBoxItemZ);
  }
  void SetElapsed(std::uint32_t ms) {
    host_.Now = 5000000;
    renderer_.Pass.HandleClock = host_.Now - ms;
  }
};

TEST_F(SceneHandlesTest, HandlesAreDrawnOnlyOutsideTheReflection) {
  program_.Cover.DrawTable = 1;
  program_.Cover.Reflection = 1;
  SetElapsed(1000000);
  AddItem(Face::Front, 0, 0, 1, 1, Rgb{0, 0, 255});

  program_.Tool = ToolMode::Camera;
  const Bitmap plain = Render();
  program_.Tool = ToolMode::Select;
  const Bitmap selected = Render();
  Keep(selected, "handles_select");
  const double tableLine = Project(0, -2.5, -0.5).y;

  int above = 0, below = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (Near(PixelAt(plain, x, y), PixelAt(selected, x, y), 0)) continue;
      (y < tableLine ? above : below) += 1;
    }
  }
  EXPECT_GT(above, 100);
  EXPECT_EQ(below, 0);

  // The item itself is mirrored: its centre at y = 0 into y = -5.
  const WindowPoint mirrored = Project(0, -5, -0.5);
  const Rgb inMirror = PixelAt(plain, mirrored.x, mirrored.y);
  EXPECT_GT(inMirror.b, inMirror.r + 60) << ToString(inMirror);
}

// Where the arrows of each tool lie in the item's frame after a given time since HandleClock.
TEST_F(SceneHandlesTest, ArrowsOfEachToolSitWhereTheirAnimationPutsThem) {
  zoom_ = 0.9;
  AddItem(Face::Front, 0, 0, 1, 1, kGrey);
  struct Point {
    double x, y;
  };
  struct Case {
    ToolMode tool;
    std::uint32_t elapsed;
    std::vector<Point> present, absent;
  };
  auto around = [](double c) { return std::vector<Point>{{c, 0}, {-c, 0}, {0, c}, {0, -c}}; };
  auto ring = [](double degrees) {
    std::vector<Point> points;
    for (int k = 0; k < 6; ++k) {
      const double a = (degrees + 60 * k) * M_PI / 180;
      points.push_back({0.5 * std::cos(a), 0.5 * std::sin(a)});
    }
    return points;
  };
  const double settling = 2 * std::exp(-1.0);  // Select after 300 ms
  const Case cases[] = {
      // Select: f = 0.2, beyond the edges by 3f, plus 2 exp(-t / 300).
      {ToolMode::Select, 1000000, around(1.6), {{1.6 + settling, 0}}},
      {ToolMode::Select, 300, around(1.6 + settling), {{1.6, 0}}},
      // Move: f = 0.1 around the centre at 3f + f sin(t / 300).
      {ToolMode::Move, 0, around(0.3), {{0.45, 0}}},
      {ToolMode::Move, 471, around(0.45), {{0.25, 0}}},
      // Scale: f = 0.2 beyond the edges by f + f exp(-t / 200).
      {ToolMode::Scale, 0, around(1.4), {{1.7, 0}}},
      {ToolMode::Scale, 1000000, around(1.2), {{1.5, 0}}},
      // Rotate: six arrows at 4f = 0.5, one degree per 100 ms.
      {ToolMode::Rotate, 0, ring(0), ring(30)},
      {ToolMode::Rotate, 3000, ring(30), ring(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tool " << static_cast<int>(c.tool) << " after " << c.elapsed << " ms");
    program_.Tool = c.tool;
    SetElapsed(c.elapsed);
    const Bitmap frame = Render();
    if (c.elapsed == 0) Keep(frame, "arrows_" + std::to_string(static_cast<int>(c.tool)));
    for (const Point& p : c.present) {
      const WindowPoint w = OnFront(p.x, p.y);
      EXPECT_TRUE(Near(PixelAt(frame, w.x, w.y), kCyan, 2)) << "at " << p.x << ", " << p.y;
    }
    for (const Point& p : c.absent) {
      const WindowPoint w = OnFront(p.x, p.y);
      EXPECT_FALSE(Near(PixelAt(frame, w.x, w.y), kCyan, 60)) << "at " << p.x << ", " << p.y;
    }
  }
}

TEST_F(SceneHandlesTest, DraggingToolsLeaveAnInvisiblePlaneInTheDepthBuffer) {
  AddItem(Face::Front, 0, 0, 0.5f, 0.5f, kGrey);
  SetElapsed(1000000);
  struct Case {
    ToolMode tool;
    bool plane;
  };
  const Case cases[] = {{ToolMode::Camera, false},
                        {ToolMode::Select, false},
                        {ToolMode::Move, true},
                        {ToolMode::Scale, true},
                        {ToolMode::Rotate, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << static_cast<int>(c.tool));
    program_.Tool = c.tool;
    const Bitmap frame = Render();
    // Beyond the box, inside the 10 x 10 plane.
    const WindowPoint w = OnFront(3.5, 3);
    GLfloat depth = 0;
    glReadPixels(static_cast<GLint>(w.x), kHeight - 1 - static_cast<GLint>(w.y), 1, 1,
                 GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    if (c.plane) {
      EXPECT_NEAR(depth, w.depth, 1e-4);
    } else {
      EXPECT_EQ(depth, 1.0f);
    }
    EXPECT_TRUE(Near(PixelAt(frame, w.x, w.y), ClearColour(), 1));
  }
}

// Picking: a frame drawn in selection mode through a 4 x 4 pixel region, as the mouse does.
class ScenePickTest : public SceneHandlesTest {
 protected:
  // The names of the hit records, in drawing order.
  std::vector<GLuint> PickAt(const WindowPoint& at) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(at.x, kHeight - at.y, 4, 4, viewport);
    gluPerspective(40, static_cast<double>(kWidth) / kHeight, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    renderer_.Pass.PickPass = true;
    DrawScene(renderer_);
    renderer_.Pass.PickPass = false;
    const GLint hits = glRenderMode(GL_RENDER);
    EXPECT_FALSE(renderer_.Pass.LoadItemNames);
    std::vector<GLuint> names;
    std::size_t i = 0;
    for (GLint h = 0; h < hits; ++h) {
      const GLuint count = selectBuffer_[i];
      EXPECT_EQ(count, 1u);
      names.push_back(selectBuffer_[i + 3]);
      i += 3 + count;
    }
    return names;
  }
};

TEST_F(ScenePickTest, NamesOfItemsShellAndScaleHandles) {
  SetElapsed(1000000);
  program_.Cover.DrawTable = 1;
  program_.Cover.Reflection = 1;
  AddItem(Face::Front, 1, 0, 0.5f, 0.5f, kGrey);   // item 0 on the right
  AddItem(Face::Front, -1, 0, 0.5f, 0.5f, kGrey);  // item 1 on the left
  AddItem(Face::Front, -1, 0, 0.5f, 0.5f, kGrey);  // item 2 over item 1
  struct Case {
    const char* what;
    ToolMode tool;
    bool chrome;
    double x, y;  // on the front face; item 0 is centred at (-1, 0), items 1 and 2 at (1, 0)
    std::vector<GLuint> names;
  };
  // In Select the selected item's frame, drawn after everything, carries the last name loaded.
  const Case cases[] = {
      {"item, Camera", ToolMode::Camera, false, -1, 0, {0}},
      {"item, Select", ToolMode::Select, false, -1, 0, {0, 1, 3}},
      {"two items, Select", ToolMode::Select, false, 1, 0, {0, 2, 3}},
      {"box beside the items", ToolMode::Select, false, 0, 1.5, {0}},
      {"item under the shell", ToolMode::Select, true, -1, 0, {0, 1, 40}},
      {"shell only", ToolMode::Select, true, 0, 1.5, {0, 40}},
      {"mirrored item", ToolMode::Select, false, -1, -5, {0}},
      {"item, Scale", ToolMode::Scale, false, -1, 0, {0, 10}},
      {"+x handle", ToolMode::Scale, false, -1 + 0.7, 0, {0, 1, 10}},
      {"-x handle", ToolMode::Scale, false, -1 - 0.7, 0, {0, 2, 10}},
      {"+y handle", ToolMode::Scale, false, -1, 0.7, {0, 3, 10}},
      {"-y handle", ToolMode::Scale, false, -1, -0.7, {0, 4, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_.Tool = c.tool;
    program_.Cover.Chrome = c.chrome;
    BeginFrame();
    // Below the table line lies the mirror image of the box's front.
    const WindowPoint at = c.y < -2.5 ? Project(c.x, c.y, -0.5) : OnFront(c.x, c.y);
    EXPECT_EQ(PickAt(at), c.names);
  }
}

}  // namespace
}  // namespace qe
