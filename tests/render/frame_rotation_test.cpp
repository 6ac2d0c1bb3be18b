// The frame turns the camera: automatic rotation by elapsed time, random rotation along its
// curve, and the circling light.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "frame_fixture.h"
#include "render/paint_frame.h"

namespace qe {
namespace {

class FrameRotationTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    frame().Settings.Rotation = true;
    frame().Settings.RandomRotation = false;
    program_.View.FreeRunning = true;
    program_.View.SpinSpeed = 1;
  }
  void FrameAt(std::uint32_t tick) {
    host_.Now = tick;
    PaintFrame(frame());
  }
};

TEST_F(FrameRotationTest, TurnsFiftyDegreesPerSecondWhateverTheFrameRate) {
  program_.View.Spin = 0;
  struct Step {
    std::uint32_t tick;
    float spin;
  };
  // Frames of 100 ms, 200 ms, one second and 20 ms.
  const Step steps[] = {{100, 5}, {300, 15}, {1300, 65}, {1320, 66}};
  for (const Step& s : steps) {
    FrameAt(s.tick);
    EXPECT_FLOAT_EQ(program_.View.Spin, s.spin) << "at " << s.tick;
  }
}

TEST_F(FrameRotationTest, SpinStartsAgainAtExactlyZero) {
  struct Case {
    float spin;
    bool rotation, freeRunning;
    std::uint32_t elapsed;
    float after;
  };
  const Case cases[] = {
      {350, true, true, 250, 0},      // 362.5 is not wrapped to 2.5
      {360, false, true, 1000, 0},    // reset even when not turning
      {400, true, false, 1000, 0},    // and while the camera is held
      {100, false, true, 1000, 100},  // "Rotation" off
      {100, true, false, 1000, 100},  // camera dragged: not free running
  };
  std::uint32_t tick = 0;
  for (const Case& c : cases) {
    FrameAt(tick);
    program_.View.Spin = c.spin;
    frame().Settings.Rotation = c.rotation;
    program_.View.FreeRunning = c.freeRunning;
    tick += c.elapsed;
    FrameAt(tick);
    EXPECT_EQ(program_.View.Spin, c.after) << c.spin << " after " << c.elapsed << " ms";
  }
}

TEST_F(FrameRotationTest, RandomRotationFollowsTheCurveFromTheNextFrameOn) {
  frame().Settings.Rotation = false;
  std::array<GLfloat, 16> drawn{};
  frame().DrawSceneFunction = [&](Renderer&) { glGetFloatv(GL_MODELVIEW_MATRIX, drawn.data()); };
  program_.View.Yaw = 7;
  program_.View.Pitch = 8;
  FrameAt(0);
  const std::array<GLfloat, 16> still = drawn;

  frame().Settings.RandomRotation = true;
  const float t = frame().Rotation.T;
  FrameAt(16);
  EXPECT_EQ(drawn, still) << "this frame still shows the old angles";
  EXPECT_FLOAT_EQ(frame().Rotation.T, t + 0.003f);
  EXPECT_EQ(program_.View.Yaw, frame().Rotation.Yaw());
  EXPECT_EQ(program_.View.Pitch, frame().Rotation.Pitch());
  FrameAt(32);
  EXPECT_NE(drawn, still);

  // Held by the mouse: the angles stay, the curve goes on.
  program_.View.FreeRunning = false;
  program_.View.Yaw = 42;
  program_.View.Pitch = 43;
  FrameAt(48);
  FrameAt(64);
  EXPECT_EQ(program_.View.Yaw, 42);
  EXPECT_EQ(program_.View.Pitch, 43);
  EXPECT_FLOAT_EQ(frame().Rotation.T, t + 4 * 0.003f);
}

TEST_F(FrameRotationTest, ControlPointsComeFromTheSeed) {
  const auto points = [&](std::uint32_t seed) {
    Start(kWidth, kHeight, seed);
    return frame().Rotation.Points;
  };
  const auto first = points(7);
  const auto again = points(7);
  const auto other = points(8);
  const auto same = [](const auto& a, const auto& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].Yaw != b[i].Yaw || a[i].Pitch != b[i].Pitch) return false;
    return true;
  };
  EXPECT_TRUE(same(first, again));
  EXPECT_FALSE(same(first, other));
  EXPECT_EQ(frame().Rotation.T, 0);
}

// The light's position as the GL keeps it, in eye coordinates, against where it should be: the
// circle point carried through the camera transform of the frame.
TEST_F(FrameRotationTest, LightCirclesInTheObjectsFrame) {
  frame().Settings.Rotation = false;
  program_.View.Yaw = 30;
  program_.View.Pitch = 20;
  program_.Cover.SizeX = 2;
  struct Case {
    std::uint32_t tick;
    float x, y, z;  // in the object's frame
  };
  const double quarter = std::acos(-1.0) / 6 * 1000;  // 3 s = pi / 2
  const Case cases[] = {
      {0, -4, 0.3f, -8},
      {static_cast<std::uint32_t>(std::lround(quarter)), -6, 2.3f, -8},
  };
  for (const Case& c : cases) {
    GLfloat modelview[16] = {};
    GLfloat light[4] = {};
    frame().DrawSceneFunction = [&](Renderer&) {
      glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
      glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    };
    FrameAt(c.tick);
    const float p[4] = {c.x, c.y, c.z, 1};
    for (int row = 0; row < 4; ++row) {
      float expected = 0;
      for (int k = 0; k < 4; ++k) expected += modelview[k * 4 + row] * p[k];
      EXPECT_NEAR(light[row], expected, 1e-2) << "row " << row << " at " << c.tick;
    }
  }
}

}  // namespace
}  // namespace qe
