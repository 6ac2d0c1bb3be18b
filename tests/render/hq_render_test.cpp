// The high-quality picture: jittered passes averaged, with its progress, log lines and titles,
// repeatable from its seed, and kept on screen once done.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frame_fixture.h"
#include "render/high_quality.h"
#include "render/paint_frame.h"

namespace qe {
namespace {

using test::Rgb;

class HighQualityTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    program_.Cover.BackColor = 0;
    UseSquare(1, 1, 1);
  }
  void UseSquare(float r, float g, float b) {
    frame().DrawSceneFunction = [=, this](Renderer& renderer) {
      passes_.push_back({renderer.Pass.PassNumber, renderer.Pass.PassCount});
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto_);
      glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                            GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits_);
      // Turned, so that its edges cross pixel centres at every distance.
      glRotatef(30, 0, 0, 1);
      test::DrawFlatSquare(4, r, g, b);
    };
  }
  // Grey levels strictly between black and white, i.e. pixels an edge only partly covers.
  static int PartlyCovered(const Bitmap& picture) {
    int n = 0;
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 3)
      n += picture.Pixels[i] > 10 && picture.Pixels[i] < 245;
    return n;
  }
  Bitmap HighQualityPicture(int passes) {
    program_.Cover.HighQuality = 1;
    program_.Cover.HighQualityDone = 0;
    program_.Cover.QualityPasses = passes;
    PaintFrame(frame());
    return Picture();
  }
  std::vector<std::pair<int, int>> passes_;  // PassNumber, PassCount seen by the scene
  GLint drawnInto_ = -1;                     // the framebuffer the scene drew into last
  GLint alphaBits_ = -1;                     // its alpha planes
};

TEST_F(HighQualityTest, EdgesGetColoursANormalFrameLacks) {
  PaintFrame(frame());
  const Bitmap normal = Picture();
  EXPECT_EQ(PartlyCovered(normal), 0);
  EXPECT_EQ(At(normal, kWidth / 2, kHeight / 2), (Rgb{255, 255, 255}));

  const Bitmap smooth = HighQualityPicture(8);
  EXPECT_GT(PartlyCovered(smooth), 20);
  EXPECT_EQ(At(smooth, kWidth / 2, kHeight / 2), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(smooth, 1, 1), (Rgb{0, 0, 0}));
}

TEST_F(HighQualityTest, ReportsLayersProgressAndCompletion) {
  const std::vector<int>& progress = host_.HighQualityPercents;
  host_.FrameCalls.clear();
  program_.Tool = ToolMode::Move;
  frame().Pass.PickPass = true;
  host_.Titles.clear();
  lines_.clear();
  GLint frameBuffer = -1;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frameBuffer);
  frame().Accumulation.DrawPassesInBoundBuffer(false);  // as a window draws them

  HighQualityPicture(8);

  // The passes went to buffers of their own without alpha planes; the frame's came back.
  EXPECT_NE(drawnInto_, frameBuffer);
  EXPECT_EQ(alphaBits_, 0);
  GLint read = -1, draw = -1;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  EXPECT_EQ(read, frameBuffer);
  EXPECT_EQ(draw, frameBuffer);

  EXPECT_EQ(progress, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
  const std::string title = "Quirelle(1.0 b18) :: OpenGL  // 96x64 // ";
  std::vector<std::string> titles = {title + "HQ"};
  for (int p : progress)
    titles.push_back(title + "High Quality Rendering: " + std::to_string(p) + " %");
  EXPECT_EQ(host_.Titles, titles);
  ASSERT_EQ(lines_.size(), 3u);
  EXPECT_EQ(lines_[0], "High Quality (HQ) rendering in progress...");
  EXPECT_EQ(lines_[1], "Number of layers = 8");
  EXPECT_EQ(lines_[2].rfind("HQ Rendering completed in ", 0), 0u) << lines_[2];

  std::vector<std::pair<int, int>> expected;
  for (int k = 1; k <= 8; ++k) expected.push_back({k, 8});
  EXPECT_EQ(passes_, expected);
  EXPECT_EQ(frame().Pass.PassNumber, 0);
  EXPECT_TRUE(program_.Cover.HighQualityDone);
  EXPECT_EQ(program_.Tool, ToolMode::Camera);
  EXPECT_FALSE(frame().Pass.PickPass);
  EXPECT_EQ(std::count(host_.FrameCalls.begin(), host_.FrameCalls.end(), "high quality starting"),
            1);
}

TEST_F(HighQualityTest, PassCountComesFromQuality) {
  for (const int n : {16, 32, 64}) {
    passes_.clear();
    HighQualityPicture(n);
    ASSERT_EQ(passes_.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(passes_.back(), (std::pair{n, n}));
  }
  // A cover file may hold any number.
  const std::pair<int, int> odd[] = {{0, 1}, {-5, 1}, {3, 3}, {65, 64}, {1 << 30, 64}};
  for (const auto& [stored, used] : odd) EXPECT_EQ(HighQualityPassCount(stored), used) << stored;
}

TEST_F(HighQualityTest, SameSeedSamePicture) {
  const auto picture = [&](std::uint32_t seed) {
    Start(kWidth, kHeight, seed);
    program_.Cover.BackColor = 0;
    UseSquare(1, 1, 1);
    return HighQualityPicture(8).Pixels;
  };
  const auto first = picture(11);
  EXPECT_EQ(picture(11), first);
  EXPECT_NE(picture(12), first);
}

// Headless, the passes are drawn in the frame's own buffer, which saves a second frame of colour,
// depth and stencil; the picture is the one passes in buffers of their own give, to the byte.
TEST_F(HighQualityTest, PassesInTheFrameBufferGiveTheSamePicture) {
  const auto picture = [&](bool inPlace, GLint& drawnInto, GLint& frameBuffer) {
    Start(kWidth, kHeight, 11);
    program_.Cover.BackColor = 0;
    UseSquare(1, 0.5f, 0.25f);
    frame().Accumulation.DrawPassesInBoundBuffer(inPlace);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frameBuffer);
    const Bitmap result = HighQualityPicture(16);
    drawnInto = drawnInto_;
    return result;
  };
  GLint drawnInto = -1, frameBuffer = -1;
  const Bitmap own = picture(false, drawnInto, frameBuffer);
  EXPECT_NE(drawnInto, frameBuffer);
  const Bitmap inPlace = picture(true, drawnInto, frameBuffer);
  EXPECT_EQ(drawnInto, frameBuffer);
  EXPECT_EQ(alphaBits_, 0);
  EXPECT_GT(PartlyCovered(own), 20);
  EXPECT_EQ(inPlace.Pixels, own.Pixels);
}

TEST_F(HighQualityTest, APictureAfterAnotherStartsClean) {
  UseSquare(1, 0, 0);
  HighQualityPicture(8);
  UseSquare(0, 0, 1);
  const Bitmap blue = HighQualityPicture(16);
  int red = 0;
  for (std::size_t i = 0; i < blue.Pixels.size(); i += 3) red += blue.Pixels[i] != 0;
  EXPECT_EQ(red, 0) << "the red picture shows through";
  EXPECT_EQ(At(blue, kWidth / 2, kHeight / 2), (Rgb{0, 0, 255}));
}

TEST_F(HighQualityTest, TheFinishedPictureStaysWhileDone) {
  const Bitmap done = HighQualityPicture(8);
  passes_.clear();
  // Nothing that a frame would normally draw may reach it now.
  UseSquare(0, 1, 0);
  program_.Cover.BackColor = 0x000000FF;
  program_.Cover.DrawBackground = 1;
  for (int i = 0; i < 3; ++i) {
    host_.Now += 40;
    PaintFrame(frame());
  }
  EXPECT_TRUE(passes_.empty());
  EXPECT_EQ(Picture().Pixels, done.Pixels);

  // Something drawn over the buffer in between (a window's swap) is replaced by the picture.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  PaintFrame(frame());
  EXPECT_EQ(Picture().Pixels, done.Pixels);

  // Leaving the mode draws normally again.
  program_.Cover.HighQuality = 0;
  PaintFrame(frame());
  EXPECT_EQ(passes_.size(), 1u);
  EXPECT_EQ(At(Picture(), kWidth / 2, kHeight / 2), (Rgb{0, 255, 0}));
}

}  // namespace
}  // namespace qe
