#include "render/offscreen_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include "engine/egl_context.h"
#include "render/read_frame.h"

namespace qe {
namespace {

GLint DrawBinding() {
  GLint binding = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &binding);
  return binding;
}

// A frame with a clear colour and a triangle across it, whose edges show any copy that is off.
void DrawTriangle() {
  glViewport(0, 0, 64, 48);
  glClearColor(0.2f, 0.4f, 0.6f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBegin(GL_TRIANGLES);
  glColor3f(1, 0.5f, 0);
  glVertex2f(-0.9f, -0.8f);
  glColor3f(0, 1, 0.3f);
  glVertex2f(0.7f, -0.3f);
  glColor3f(0.1f, 0, 1);
  glVertex2f(-0.2f, 0.9f);
  glEnd();
}

TEST(OffscreenFrame, TheWindowGetsTheFrameDrawnOffScreen) {
  const std::unique_ptr<HeadlessContext> window = HeadlessContext::Create(64, 48);
  const GLint windowBuffer = DrawBinding();
  // The window's own buffer starts black.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  OffscreenFrame frame;
  ASSERT_TRUE(frame.Begin(64, 48));
  EXPECT_NE(DrawBinding(), windowBuffer);
  DrawTriangle();
  const Bitmap drawn = ReadFrame(64, 48);
  frame.Present();
  EXPECT_EQ(DrawBinding(), windowBuffer);
  const Bitmap shown = ReadFrame(64, 48);
  EXPECT_EQ(shown.Pixels, drawn.Pixels);
  // Something was drawn: the corner has the clear colour, not black.
  EXPECT_EQ(shown.Row(0)[2], 153);

  // Ended without a copy: the window keeps what it had.
  ASSERT_TRUE(frame.Begin(64, 48));
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  frame.End();
  EXPECT_EQ(DrawBinding(), windowBuffer);
  EXPECT_EQ(ReadFrame(64, 48).Pixels, drawn.Pixels);

  // No buffer for an empty client area: the window's stays bound.
  EXPECT_FALSE(frame.Begin(0, 0));
  EXPECT_EQ(DrawBinding(), windowBuffer);
  frame.Present();
  EXPECT_EQ(DrawBinding(), windowBuffer);
}

}  // namespace
}  // namespace qe
