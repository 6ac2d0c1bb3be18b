/*
 * Drives tGLScene against a live GL context from test::GLTest and checks the GL state it leaves:
 * blend codes, the initial setup, the on/off switches, the light position, clearing by mode,
 * emitted vertices, texture orientation, the cube's faces, the three-pass embossed quad, and
 * per-scene textures and progress. Vertices are captured by test::GLRecorder, the cube through GL
 * feedback, and state is read back with glGet calls. Many tests first put GL into the opposite
 * state, so each expectation shows the effect of the scene's own call rather than a leftover.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/program.h"
#include "codecs/jpeg.h"
#include "engine/slot_plan.h"
#include "gl_test_support.h"
#include "support/test_support.h"

namespace qe {
namespace {

// Reads one integer GL state value. The value starts at 0, so a query GL refuses reads as 0.
GLint GetInt(GLenum what) {
  GLint v = 0;
  glGetIntegerv(what, &v);
  return v;
}

// Members are built in declaration order. The temporary folder must exist before the Program that
// is given it, and the Program before the scene that takes it.
class SceneTest : public test::GLTest {
 protected:
  test::TempDir dir_;
  test::RecordingHost host_;
  Program program_{host_, dir_.Folder()};
  tGLScene scene_{program_};
};

TEST_F(SceneTest, BlendCodesPickFromTwoDifferentTables) {
  struct Case {
    int src, dst;
    GLenum srcFactor, dstFactor;
  };
  // Source and destination codes share numbers but not meanings: 3 is GL_DST_COLOR as a source and
  // GL_SRC_COLOR as a destination. Source codes run 1 to 9, destination codes 1 to 8.
  const Case cases[] = {
      {3, 3, GL_DST_COLOR, GL_SRC_COLOR},
      {9, 8, GL_ONE_MINUS_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA},
      {1, 1, GL_ZERO, GL_ZERO},
      {2, 2, GL_ONE, GL_ONE},
      {5, 5, GL_SRC_ALPHA_SATURATE, GL_SRC_ALPHA},
      {6, 6, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
      {6, 7, GL_SRC_ALPHA, GL_DST_ALPHA},
      {7, 8, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA},
      {4, 6, GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
      {6, 4, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR},
      {8, 1, GL_DST_ALPHA, GL_ZERO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.src) + ", " + std::to_string(c.dst));
    // Resetting before each call keeps one case's result from passing for the next.
    glBlendFunc(GL_ONE, GL_ONE);
    scene_.SetBlendFunc(c.src, c.dst);
    EXPECT_EQ(GetInt(GL_BLEND_SRC), static_cast<GLint>(c.srcFactor));
    EXPECT_EQ(GetInt(GL_BLEND_DST), static_cast<GLint>(c.dstFactor));
  }
  // Codes outside the tables change nothing.
  for (const auto& [src, dst] : {std::pair{0, 1}, {10, 1}, {1, 0}, {1, 9}, {-1, -1}}) {
    // An out-of-range code on either side leaves both factors as they were. For example, {1, 9}
    // changes nothing even though 1 is a valid source, and no GL error is raised.
    glBlendFunc(GL_ONE, GL_ZERO);
    scene_.SetBlendFunc(src, dst);
    EXPECT_EQ(GetInt(GL_BLEND_SRC), GL_ONE);
    EXPECT_EQ(GetInt(GL_BLEND_DST), GL_ZERO);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST_F(SceneTest, InitialStateIsAppliedOnceAContextIsCurrent) {
  // These flags hold their starting values before any GL call; ApplyInitialGLState is what pushes
  // the setup into the context.
  EXPECT_TRUE(scene_.BlendEnabled);
  EXPECT_FALSE(scene_.LightingEnabled);
  EXPECT_TRUE(scene_.DepthTestEnabled);
  EXPECT_EQ(scene_.ClearMode, 0);
  EXPECT_FALSE(scene_.ProgressActive());
  // Set the opposite of each expected setting, so the checks below show what ApplyInitialGLState
  // changed.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
  glEnable(GL_LIGHTING);
  scene_.ApplyInitialGLState();

  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_SMOOTH);
  EXPECT_EQ(GetInt(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(GetInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
  GLfloat position[4], diffuse[4];
  glGetLightfv(GL_LIGHT0, GL_POSITION, position);
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  // Light 0 becomes positional (w = 1) at z = 2, and the scene's own copy agrees.
  EXPECT_EQ(TVector4f(std::to_array(position)), (TVector4f{0, 0, 2, 1}));
  EXPECT_EQ(TColorRGBA(std::to_array(diffuse)), (TColorRGBA{1, 1, 1, 1}));
  EXPECT_EQ(scene_.Light.Position, (TVector4f{0, 0, 2, 1}));
}

TEST_F(SceneTest, SwitchesFollowTheirArgument) {
  // On, off, on: each setter must follow its argument both ways, both in GL and in the scene's
  // mirrored flags. The loop ends with everything on for the texgen check below.
  for (const bool on : {true, false, true}) {
    scene_.SetLighting(on);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), on);
    EXPECT_EQ(scene_.LightingEnabled, on);
    scene_.SetDepthTest(on);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), on);
    EXPECT_EQ(scene_.DepthTestEnabled, on);
    scene_.SetTexturing(on);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), on);
    scene_.SetDepthWrite(on);
    EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), on);
    scene_.SetSphereMap(on);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_S), on);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_T), on);
  }
  GLint mode = 0;
  // The generation mode is still sphere mapping after the switches were turned off and on again.
  glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &mode);
  EXPECT_EQ(mode, GL_SPHERE_MAP);
}

TEST_F(SceneTest, LightPositionGoesThroughTheCurrentModelview) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // GL transforms a light position by the modelview current at the call. So the eye-space position
  // is (0, 0, 5) moved by 1 in x, while the scene's stored copy keeps the untransformed value.
  glTranslatef(1, 0, 0);
  scene_.SetLightPosition(0, 0, 5);
  GLfloat eye[4];
  glGetLightfv(GL_LIGHT0, GL_POSITION, eye);
  EXPECT_EQ(TVector4f(std::to_array(eye)), (TVector4f{1, 0, 5, 1}));
  EXPECT_EQ(scene_.Light.Position, (TVector4f{0, 0, 5, 1}));
}

TEST_F(SceneTest, ClearBuffersByMode) {
  struct Case {
    int mode;
    bool colour, depth, stencil;  // cleared
  };
  // Mode 0 clears all three buffers, 1 colour and depth, 2 depth only; 3 and negative modes clear
  // nothing.
  const Case cases[] = {{0, true, true, true},
                        {1, true, true, false},
                        {2, false, true, false},
                        {3, false, false, false},
                        {-1, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Open the write masks so the fill reaches every buffer: red, depth 0.25, stencil 5. Then set
    // different clear values, so a cleared buffer can be told apart from an untouched one.
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClearColor(1, 0, 0, 1);
    glClearDepth(0.25);
    glClearStencil(5);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(0, 0, 1, 1);
    glClearDepth(1);
    glClearStencil(0);
    scene_.ClearMode = c.mode;
    scene_.ClearBuffers();
    GLubyte rgba[4];
    GLfloat depth = 0;
    GLint stencil = -1;
    glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glReadPixels(3, 3, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    glReadPixels(3, 3, 1, 1, GL_STENCIL_INDEX, GL_INT, &stencil);
    // Blue reads 255 only where the colour buffer was cleared to (0, 0, 1), since the red fill has
    // no blue.
    EXPECT_EQ(rgba[2], c.colour ? 255 : 0);
    EXPECT_FLOAT_EQ(depth, c.depth ? 1.0f : 0.25f);
    EXPECT_EQ(stencil, c.stencil ? 0 : 5);
  }
}

TEST_F(SceneTest, QuadsAndTriangleCornersWithTheirTextureCoordinates) {
  test::GLRecorder rec;
  // DrawQuad takes a centre, half width, half height and depth. Centre (0, 0) with halves 1 and 2
  // at z 5 gives corners (−1, −2) to (1, 2), counter-clockwise from the bottom left.
  scene_.DrawQuad(0, 0, 1, 2, 5);
  // DrawQuad4 takes its four corners as given; DrawTriangle emits a three-vertex strip.
  scene_.DrawQuad4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  scene_.DrawTriangle(1, 0, 0, 0, 1, 0, 0, 0, 1);
  ASSERT_EQ(rec.primitives.size(), 3u);
  struct V {
    float x, y, z, s, t;
  };
  const std::vector<V> expected[] = {
      {{-1, -2, 5, 0, 0}, {1, -2, 5, 1, 0}, {1, 2, 5, 1, 1}, {-1, 2, 5, 0, 1}},
      {{1, 2, 3, 0, 0}, {4, 5, 6, 1, 0}, {7, 8, 9, 1, 1}, {10, 11, 12, 0, 1}},
      {{1, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 1, 1}},
  };
  const GLenum modes[] = {GL_QUADS, GL_QUADS, GL_TRIANGLE_STRIP};
  for (std::size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(rec.primitives[p].mode, modes[p]);
    ASSERT_EQ(rec.primitives[p].vertices.size(), expected[p].size());
    for (std::size_t i = 0; i < expected[p].size(); ++i) {
      const test::RecordedVertex& v = rec.primitives[p].vertices[i];
      EXPECT_EQ(v.x, expected[p][i].x);
      EXPECT_EQ(v.y, expected[p][i].y);
      EXPECT_EQ(v.z, expected[p][i].z);
      EXPECT_EQ(v.s, expected[p][i].s);
      EXPECT_EQ(v.t, expected[p][i].t);
      // Every vertex must be sent with its own texture coordinate, or it would reuse whichever one
      // GL last held.
      EXPECT_TRUE(v.hadTexCoord);
    }
  }
}

// Draws a picture in four coloured quarters over the whole frame and reads the frame's corners.
TEST_F(SceneTest, TexturedQuadShowsThePictureUprightAndMirrorsWithANegativeWidth) {
  Bitmap picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = picture.Row(y) + 3 * x;
      p[0] = y < 32 && x < 32 ? 255 : 0;   // red: top left
      p[1] = y < 32 && x >= 32 ? 255 : 0;  // green: top right
      p[2] = y >= 32 && x < 32 ? 255 : 0;  // blue: bottom left (bottom right black)
    }
  }
  // The picture goes through a real JPEG file into slot 12 before being bound and drawn.
  WriteJpeg(dir_.Folder() + "quarters.jpg", picture);
  scene_.LoadTexture(12, "quarters.jpg");
  UsePixelProjection();
  // Lighting, blending and depth testing are off and the colour is white, so texels reach the
  // frame unchanged.
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glColor4f(1, 1, 1, 1);
  scene_.SetTexturing(true);

  struct Case {
    float halfWidth;
    int topLeft, topRight, bottomLeft;  // channel that is bright there
  };
  // A negative half width swaps left and right: green moves to the top left, red to the top right,
  // and the bottom left shows the black quarter (−1, no bright channel).
  for (const Case& c : {Case{32, 0, 1, 2}, Case{-32, 1, 0, -1}}) {
    SCOPED_TRACE(c.halfWidth);
    glClear(GL_COLOR_BUFFER_BIT);
    scene_.BindTexture(12);
    // Centred at (32, 32) with half sides of 32, the quad covers x and y from 0 to 64.
    scene_.DrawQuad(32, 32, c.halfWidth, 32, 0);
    const auto pixel = [](int x, int y) {
      std::array<GLubyte, 4> rgba{};
      glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
      return rgba;
    };
    // A JPEG round trip shifts values, so a channel counts as bright only above 200.
    const auto brightChannel = [](const std::array<GLubyte, 4>& rgba) {
      for (int k = 0; k < 3; ++k) {
        if (rgba[k] > 200) return k;
      }
      return -1;
    };
    EXPECT_EQ(brightChannel(pixel(8, 56)), c.topLeft);  // window y grows upwards
    EXPECT_EQ(brightChannel(pixel(56, 56)), c.topRight);
    EXPECT_EQ(brightChannel(pixel(8, 8)), c.bottomLeft);
  }
}

TEST_F(SceneTest, CubeHasOneFaceOnEachSide) {
  UsePixelProjection();
  // The cube's ±0.5 corners land at window coordinates 32 ± 20.
  glTranslatef(32, 32, 0);
  glScalef(40, 40, 40);
  const std::vector<test::FeedbackPolygon> polygons =
      test::CaptureFeedback([&] { scene_.DrawCube(); });
  std::multiset<std::string> sides;
  std::set<std::string> perPolygon;
  for (const test::FeedbackPolygon& polygon : polygons) {
    // Back to cube coordinates: window x, y are 32 + 40 c; depth is (1 - 40 c / 100) / 2.
    std::vector<std::array<float, 3>> corners;
    for (const auto& v : polygon) {
      corners.push_back({(v[0] - 32) / 40, (v[1] - 32) / 40, (1 - 2 * v[2]) * 100 / 40});
    }
    std::string side;
    // A polygon belongs to a side when all its corners lie on the same ±0.5 plane of one axis; a
    // polygon on no such plane fails the test.
    for (int axis = 0; axis < 3; ++axis) {
      bool allPlus = true, allMinus = true;
      for (const auto& c : corners) {
        allPlus = allPlus && std::abs(c[axis] - 0.5f) < 1e-3f;
        allMinus = allMinus && std::abs(c[axis] + 0.5f) < 1e-3f;
      }
      if (allPlus) side = std::string("+") + "xyz"[axis];
      if (allMinus) side = std::string("-") + "xyz"[axis];
    }
    ASSERT_FALSE(side.empty()) << "a polygon off the cube's sides";
    // This is a set, so a side drawn as several polygons counts once; the check is that all six
    // sides appear.
    perPolygon.insert(side);
  }
  EXPECT_EQ(perPolygon, (std::set<std::string>{"+x", "-x", "+y", "-y", "+z", "-z"}));
}

// Item 0's picture and relief slots.
class EmbossTest : public SceneTest {
 protected:
  static constexpr int kPicture = ItemSlot(0);
  static constexpr int kRelief = ItemReliefSlot(0);
  static constexpr int kInvertedRelief = ItemInvertedReliefSlot(0);

  // Puts empty texture objects in item 0's three slots, so the emboss passes have GL names to bind
  // and the recorder has names to compare against.
  void SetUp() override {
    SceneTest::SetUp();
    for (const int slot : {kPicture, kRelief, kInvertedRelief}) {
      scene_.Textures[slot] = std::make_unique<TKGLTextureObject>();
    }
  }
  // The GL name held in a slot, compared with the texture the recorder saw bound.
  GLuint Name(int slot) { return scene_.Texture(slot)->GLName; }
};

// Grid of 15 x 15 cells of 1 x 0.5, centred at the origin, so every vertex is exact.
constexpr float kW = 15, kH = 7.5f, kZ = 0.5f;
// GridX(0) = −7.5 and GridX(15) = 7.5. GridY runs from −3.75 to 3.75 in steps of 0.5, so GridX(5)
// = −2.5 and GridY(5) = −1.25.
float GridX(int j) {
  return j - kW / 2;
}
float GridY(int i) {
  return 0.5f * i - kH / 2;
}

TEST_F(EmbossTest, ThreePassesAndTheStateLeftBehind) {
  // Start from the opposite of what the emboss leaves behind, so the closing checks show its own
  // settings.
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
  glBlendFunc(GL_ONE, GL_ZERO);
  glDepthFunc(GL_LESS);
  scene_.BlendEnabled = false;
  // The light right above grid vertex (5, 5) in the quad's plane: that vertex has no offset.
  scene_.SetLightPosition(GridX(5), GridY(5), kZ);

  test::GLRecorder rec;
  glNormal3f(1, 0, 0);
  scene_.DrawEmbossedQuad(kPicture, kRelief, 0, 0, kW, kH, kZ, kInvertedRelief);

  // The 31 primitives are one relief quad, then 15 strips for the inverted-relief pass and 15 for
  // the picture pass.
  ASSERT_EQ(rec.primitives.size(), 31u);
  const test::RecordedPrimitive& quad = rec.primitives[0];
  EXPECT_EQ(quad.mode, static_cast<GLenum>(GL_QUADS));
  EXPECT_EQ(quad.texture, Name(kRelief));
  ASSERT_EQ(quad.vertices.size(), 4u);
  const float corners[4][4] = {
      {-7.5f, -3.75f, 0, 0}, {7.5f, -3.75f, 1, 0}, {7.5f, 3.75f, 1, 1}, {-7.5f, 3.75f, 0, 1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(quad.vertices[k].x, corners[k][0]);
    EXPECT_EQ(quad.vertices[k].y, corners[k][1]);
    EXPECT_EQ(quad.vertices[k].z, kZ);
    EXPECT_EQ(quad.vertices[k].s, corners[k][2]);
    EXPECT_EQ(quad.vertices[k].t, corners[k][3]);
  }

  for (int pass = 2; pass <= 3; ++pass) {
    for (int i = 0; i < 15; ++i) {
      SCOPED_TRACE("pass " + std::to_string(pass) + " strip " + std::to_string(i));
      // Strip i is primitive 1 + i in pass 2 and primitive 16 + i in pass 3.
      const test::RecordedPrimitive& strip = rec.primitives[1 + (pass - 2) * 15 + i];
      EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
      EXPECT_EQ(strip.texture, Name(pass == 2 ? kInvertedRelief : kPicture));
      ASSERT_EQ(strip.vertices.size(), 32u);
      // Each of the 16 columns gives the vertex on row i + 1, then the one on row i, hence 32
      // vertices. Texture coordinates are j / 15 and row / 15.
      for (int j = 0; j <= 15; ++j) {
        for (int k = 0; k < 2; ++k) {
          const int row = k == 0 ? i + 1 : i;
          const test::RecordedVertex& v = strip.vertices[2 * j + k];
          EXPECT_EQ(v.x, GridX(j));
          EXPECT_EQ(v.y, GridY(row));
          EXPECT_EQ(v.z, kZ);
          double ds = 0, dt = 0;
          // Pass 2 shifts the texture coordinates by 0.01 along the unit vector from the vertex
          // toward the light in the quad's plane. Pass 3 has no shift and sends the normal (0, 0,
          // 1) in place of the (1, 0, 0) set before the call.
          if (pass == 2) {
            const double lx = GridX(5) - v.x, ly = GridY(5) - v.y;
            const double length = std::sqrt(lx * lx + ly * ly);
            if (length > 0) ds = lx / length * 0.01, dt = ly / length * 0.01;
          } else {
            EXPECT_EQ(v.nx, 0);
            EXPECT_EQ(v.nz, 1);
          }
          EXPECT_NEAR(v.s, j / 15.0 + ds, 1e-6);
          EXPECT_NEAR(v.t, row / 15.0 + dt, 1e-6);
        }
      }
    }
  }
  // Strip 4, vertex 10 is column 5 on row 5, right under the light. Its distance is zero, so the
  // offset is skipped and the coordinates are exact.
  EXPECT_EQ(rec.primitives[1 + 4].vertices[2 * 5].s, 5 / 15.0f);  // the vertex under the light
  EXPECT_EQ(rec.primitives[1 + 4].vertices[2 * 5].t, 5 / 15.0f);

  // The emboss ends with blending on with the alpha factors, lighting off and the depth function
  // LEQUAL; the scene's blend flag is updated to match.
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(scene_.BlendEnabled);
  EXPECT_EQ(GetInt(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(GetInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(GetInt(GL_DEPTH_FUNC), GL_LEQUAL);
}

TEST_F(SceneTest, ScenesAreIndependent) {
  // Each scene has its own texture table and progress state, reporting to its own host.
  test::RecordingHost otherHost;
  Program otherProgram(otherHost, "/elsewhere/");
  tGLScene other(otherProgram);
  scene_.Textures[3] = std::make_unique<TKGLTextureObject>();
  scene_.ShowProgress(4, "");
  EXPECT_EQ(other.Texture(3), nullptr);
  EXPECT_FALSE(other.ProgressActive());
  // Stepping without ShowProgress does nothing; after it, each step reaches the host.
  other.StepProgress(1);
  scene_.StepProgress(2);
  EXPECT_EQ(otherHost.ProgressSteps, 0);
  EXPECT_EQ(host_.ProgressSteps, 2);
  scene_.HideProgress();
  EXPECT_FALSE(host_.ProgressShown);
  // After HideProgress, further steps are dropped.
  scene_.StepProgress(1);
  EXPECT_EQ(host_.ProgressSteps, 2);
}

}  // namespace
}  // namespace qe
