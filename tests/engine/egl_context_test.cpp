/*
 * Tests HeadlessContext, an off-screen OpenGL context of a given size. They check the framebuffer
 * formats it provides, resizing, rejecting sizes it cannot make, two contexts at once, and the
 * error raised when no EGL driver can be loaded. Each test reads pixels back with glReadPixels,
 * through Pixel, from whichever context is current. The tests rely on Create leaving the new
 * context current.
 */
#include "engine/egl_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/error.h"
#include "support/test_support.h"

namespace qe {
namespace {

// Reads one pixel as four RGBA bytes from the current context's framebuffer, at window coordinates
// whose origin is the bottom-left corner.
std::array<GLubyte, 4> Pixel(int x, int y) {
  std::array<GLubyte, 4> rgba{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

TEST(HeadlessContext, GivesACompatibilityContextWithDepthAndStencil) {
  std::unique_ptr<HeadlessContext> context;
  ASSERT_NO_THROW(context = HeadlessContext::Create(40, 30));
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Width(), 40);
  EXPECT_EQ(context->Height(), 30);
  GLint depth = 0, stencil = 0, red = 0, alpha = 0, viewport[4] = {};
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_ALPHA_BITS, &alpha);
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Depth and stencil are only checked as minimums, while red must be exactly 8 bits and alpha 0,
  // which fixes the colour format.
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
  EXPECT_EQ(red, 8);
  EXPECT_EQ(alpha, 0);  // destination alpha reads as 1
  EXPECT_EQ(viewport[2], 40);
  EXPECT_EQ(viewport[3], 30);

  // Blending by destination alpha sees 1 even after a half-transparent colour was written.
  glClearColor(0, 0, 0, 0.25f);
  glClear(GL_COLOR_BUFFER_BIT);
  GLfloat pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, pixel);
  EXPECT_EQ(pixel[3], 1.0f);

  // Fixed-function drawing reaches the framebuffer.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The projection maps object x 0..40 and y 0..30 onto the 40x30 viewport, so the quad from x 0
  // to 20 covers the left half: pixel (5, 5) turns green and (35, 5) keeps the black clear colour.
  glOrtho(0, 40, 0, 30, -1, 1);
  glColor3f(0, 1, 0);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(20, 0);
  glVertex2f(20, 30);
  glVertex2f(0, 30);
  glEnd();
  EXPECT_EQ(Pixel(5, 5), (std::array<GLubyte, 4>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(35, 5), (std::array<GLubyte, 4>{0, 0, 0, 255}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(HeadlessContext, ResizesAndRefusesImpossibleSizes) {
  // A width of 0 is refused with an Error whose text must contain "outside".
  std::string error = test::ThrownText<Error>([] { HeadlessContext::Create(0, 10); });
  EXPECT_NE(error.find("outside"), std::string::npos) << error;

  std::unique_ptr<HeadlessContext> context;
  ASSERT_NO_THROW(context = HeadlessContext::Create(16, 16));
  ASSERT_NO_THROW(context->Resize(300, 7));
  EXPECT_EQ(context->Width(), 300);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // After Resize(300, 7), pixel (299, 6) is the top-right corner, so it exists and the red clear
  // reached it.
  EXPECT_EQ(Pixel(299, 6), (std::array<GLubyte, 4>{255, 0, 0, 255}));

  // A width of 1 << 20, which is 1048576, is refused, and the checks below show that width and
  // pixels are unchanged.
  error = test::ThrownText<Error>([&context] { context->Resize(1 << 20, 4); });
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
  EXPECT_EQ(context->Width(), 300);  // the old framebuffer stays
  EXPECT_EQ(Pixel(299, 6), (std::array<GLubyte, 4>{255, 0, 0, 255}));

  // Two contexts at once; each draws into its own framebuffer.
  std::unique_ptr<HeadlessContext> second;
  // Creating the second context makes it current, so the blue clear lands in its 8x8 buffer; after
  // MakeCurrent, the first context's pixel still reads red.
  ASSERT_NO_THROW(second = HeadlessContext::Create(8, 8));
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  context->MakeCurrent();
  EXPECT_EQ(Pixel(0, 0), (std::array<GLubyte, 4>{255, 0, 0, 255}));
  // Destroying the other one leaves this one current.
  second.reset();
  EXPECT_EQ(Pixel(0, 0), (std::array<GLubyte, 4>{255, 0, 0, 255}));
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(Pixel(0, 0), (std::array<GLubyte, 4>{0, 255, 0, 255}));
}

TEST(HeadlessContext, WithoutADriverSaysSo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, before EGL is loaded
  EXPECT_EXIT(
      {
        setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
        try {
          // In the child process, LIBGL_DRIVERS_PATH points at a folder that does not exist, so no
          // driver loads. Exit code 0 comes only from the catch, and its stderr must contain the
          // expected message.
          HeadlessContext::Create(8, 8);
        } catch (const Error& e) {
          std::fprintf(stderr, "%s\n", e.what());
          std::exit(0);
        }
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "No EGL device for off-screen OpenGL rendering");
}

}  // namespace
}  // namespace qe
