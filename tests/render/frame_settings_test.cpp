// The settings page's change handler: camera values, proportions and GL state from the stored
// settings.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "frame_fixture.h"
#include "render/apply_settings.h"

namespace qe {
namespace {

// Adds nothing to test::FrameTest; the tests reach program_, frame() and the GL context through
// it.
class FrameSettingsTest : public test::FrameTest {};

// Reads all four components of one GL_LIGHT0 parameter, so a whole RGBA value can be compared at
// once. v starts zeroed so its contents are always defined.
std::array<float, 4> Light(GLenum what) {
  std::array<float, 4> v{};
  glGetLightfv(GL_LIGHT0, what, v.data());
  return v;
}

TEST_F(FrameSettingsTest, DefaultsGiveTheCameraAndLight) {
  program_.View.Zoom = 0.5;
  program_.View.NearPlane = 0.25;  // a wheel change, undone by the edits' values
  // Zoom and near plane are set to other values first, so the checks show that ApplySettings
  // overwrites them from the stored settings.
  ApplySettings(frame(), {75, 50, 25});
  // Written as the product 0.71 * 0.71 = 0.5041, which replaces the 0.5 set above.
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.71 * 0.71);
  EXPECT_EQ(program_.View.FieldOfView, 40);
  EXPECT_EQ(program_.View.NearPlane, 1);
  EXPECT_EQ(program_.View.FarPlane, 1000);
  EXPECT_EQ(program_.Cover.SizeX, 1.5f);
  EXPECT_EQ(program_.Cover.SizeY, 1.0f);
  EXPECT_EQ(program_.Cover.SizeZ, 0.5f);

  EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "alpha level 1";
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  GLint value = 0;
  glGetIntegerv(GL_FRONT_FACE, &value);
  EXPECT_EQ(value, GL_CCW);
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &value);
  EXPECT_EQ(value, GL_TRUE);
  // Each light parameter is compared as a whole RGBA array; alpha stays 1 while the settings set
  // red, green and blue.
  EXPECT_EQ(Light(GL_AMBIENT), (std::array<float, 4>{0.6f, 0.6f, 0.6f, 1}));
  EXPECT_EQ(Light(GL_DIFFUSE), (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Light(GL_SPECULAR), (std::array<float, 4>{0, 0, 0, 1}));
  GLfloat shininess = 0;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_EQ(shininess, 128);
}

TEST_F(FrameSettingsTest, ChangedSettingsReachTheGL) {
  // Each setting is moved away from its default before a single ApplySettings call, so every check
  // shows one setting arriving in the view, the scene or the GL.
  RenderSettings& s = frame().Settings;
  s.AlphaLevel = 50;
  s.SwapFrontAndBack = true;
  s.Light = false;
  s.TwoSidedLight = false;
  s.Ambient = 20;
  s.Specular = 40;
  s.ZoomBar = 200;
  s.FieldOfView = 90;
  ApplySettings(frame(), {});
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 4);
  EXPECT_EQ(program_.View.FieldOfView, 90);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(frame().scene.LightingEnabled);
  GLint value = 0;
  glGetIntegerv(GL_FRONT_FACE, &value);
  EXPECT_EQ(value, GL_CW);
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &value);
  EXPECT_EQ(value, GL_FALSE);
  // Ambient 20 and Specular 40 arrive as 0.2 and 0.4, a hundredth of each.
  EXPECT_EQ(Light(GL_AMBIENT), (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(Light(GL_SPECULAR), (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1}));
  std::array<float, 4> material{};
  // The specular value reaches the back faces' material too, read here from GL_BACK.
  glGetMaterialfv(GL_BACK, GL_SPECULAR, material.data());
  EXPECT_EQ(material, (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1}));
}

TEST_F(FrameSettingsTest, PolygonModesByItem) {
  struct Case {
    int item;
    GLint front, back;
  };
  // Item 7 follows item 6 in the list and expects item 6's modes, so an item past the list leaves
  // the modes as the previous call set them.
  const Case cases[] = {
      {0, GL_FILL, GL_FILL},  {1, GL_LINE, GL_LINE},   {2, GL_FILL, GL_LINE},
      {3, GL_LINE, GL_FILL},  {4, GL_POINT, GL_POINT}, {5, GL_FILL, GL_POINT},
      {6, GL_POINT, GL_FILL}, {7, GL_POINT, GL_FILL},  // outside the list: unchanged
  };
  for (const Case& c : cases) {
    frame().Settings.PolygonMode = c.item;
    ApplySettings(frame(), {});
    GLint modes[2] = {};
    // GL_POLYGON_MODE returns two values: front, then back.
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], c.front) << c.item;
    EXPECT_EQ(modes[1], c.back) << c.item;
  }
}

TEST_F(FrameSettingsTest, PlaneTextsThatAreNoNumberLeaveThePlanes) {
  struct Case {
    const char* nearText;
    const char* farText;
    double nearPlane, farPlane;
  };
  // The cases run in order and depend on each other, since a text that is no number keeps the
  // plane from the previous case. "abc" and "" keep 2.5 and 500, "1,5" is refused while "+750" is
  // taken, and "1e3" reads as 1000.
  const Case cases[] = {
      {" 2.5 ", "500", 2.5, 500},
      {"abc", "", 2.5, 500},
      {"1,5", "+750", 2.5, 750},
      {"0.1", "1e3", 0.1, 1000},
  };
  for (const Case& c : cases) {
    frame().Settings.NearText = c.nearText;
    frame().Settings.FarText = c.farText;
    ApplySettings(frame(), {});
    EXPECT_EQ(program_.View.NearPlane, c.nearPlane) << c.nearText;
    EXPECT_EQ(program_.View.FarPlane, c.farPlane) << c.farText;
  }
}

}  // namespace
}  // namespace qe
