// What fills the frame behind the scene: the background colour, or the background picture.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "codecs/jpeg.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "frame_fixture.h"
#include "render/camera.h"
#include "render/paint_frame.h"

namespace qe {
namespace {

using test::Rgb;

// The fixture's scene draws nothing, so only the background fills the frame.
class FrameBackgroundTest : public test::FrameTest {};

TEST_F(FrameBackgroundTest, BackColorFillsTheFrame) {
  struct Case {
    TColor backColor;  // 0x00BBGGRR
    Rgb rgb;
  };
  // TColor keeps red in its low byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
  const Case cases[] = {
      {0x000000FF, {255, 0, 0}},        {0x0000FF00, {0, 255, 0}},     {0x00FF0000, {0, 0, 255}},
      {0x00336699, {0x99, 0x66, 0x33}}, {0x00FFFFFF, {255, 255, 255}}, {0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    program_.Cover.BackColor = c.backColor;
    PaintFrame(frame());
    const Bitmap picture = Picture();
    int wrong = 0;
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x) wrong += At(picture, x, y) != c.rgb;
    EXPECT_EQ(wrong, 0) << std::hex << c.backColor;
  }
}

// A picture of four coloured quarters, so a mirrored or turned picture shows.
void WriteQuarters(const std::string& path) {
  Bitmap b(64, 64);
  // Indexed by row half, then column half: red top left, green top right, blue bottom left, yellow
  // bottom right.
  const Rgb quarters[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 0}}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // y / 32 and x / 32 are 0 or 1 and pick the quarter.
      const Rgb& c = quarters[y / 32][x / 32];
      for (int k = 0; k < 3; ++k) b.Row(y)[3 * x + k] = static_cast<std::uint8_t>(c[k]);
    }
  }
  WriteJpeg(path, b);
}

// JPEG shifts colours a little, so each channel may be off by up to 40.
bool Near(const Rgb& a, const Rgb& b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 40) return false;
  return true;
}

TEST_F(FrameBackgroundTest, BackgroundPictureFillsTheFrameUprightAtAnyAspect) {
  const std::string file = home_.Folder() + "quarters.jpg";
  WriteQuarters(file);
  // Wide, tall and square frames. Each corner must show its own quarter, so the picture is neither
  // mirrored nor turned, and no grey may show anywhere.
  for (const auto& [width, height] : {std::pair{96, 64}, std::pair{64, 96}, std::pair{64, 64}}) {
    Start(width, height);
    // Start makes a new session, so the background picture is loaded again for each size.
    scene().LoadTexture(kBackgroundSlot, file);
    program_.Cover.BackColor = 0x00808080;  // grey, unlike every quarter
    program_.Cover.DrawBackground = 1;
    PaintFrame(frame());
    const Bitmap picture = Picture();
    const int w = picture.Width, h = picture.Height;
    EXPECT_TRUE(Near(At(picture, 1, 1), {255, 0, 0})) << width << "x" << height;
    EXPECT_TRUE(Near(At(picture, w - 2, 1), {0, 255, 0})) << width << "x" << height;
    EXPECT_TRUE(Near(At(picture, 1, h - 2), {0, 0, 255})) << width << "x" << height;
    EXPECT_TRUE(Near(At(picture, w - 2, h - 2), {255, 255, 0})) << width << "x" << height;
    int grey = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) grey += Near(At(picture, x, y), {128, 128, 128});
    EXPECT_EQ(grey, 0) << "the background colour shows at " << width << "x" << height;

    // Switched off, the colour fills the frame again.
    program_.Cover.DrawBackground = 0;
    PaintFrame(frame());
    EXPECT_EQ(At(Picture(), 1, 1), (Rgb{128, 128, 128}));
  }
}

TEST_F(FrameBackgroundTest, AMinimizedWindowKeepsAUsableProjection) {
  // A client height of zero must not put NaN or infinity into the projection, and painting
  // afterwards must raise no GL error.
  program_.ClientHeight = 0;
  FormResize(frame());
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (const GLdouble value : projection) EXPECT_TRUE(std::isfinite(value));
  PaintFrame(frame());  // draws nothing visible, and does not fail
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace qe
