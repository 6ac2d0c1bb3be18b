/*
 * The frame test fixture. SetUp seeds a temporary program folder from the build folder and starts
 * a headless session at the default size. Start replaces the session with a fresh one whose scene
 * draws nothing, and Picture reads the colour buffer back at the program's client size.
 */
#include "frame_fixture.h"

#include <GL/gl.h>

#include "app/program_folder.h"
#include "render/read_frame.h"

namespace qe::test {

void FrameTest::SetUp() {
  ASSERT_NO_THROW(SeedProgramFolder(BuildFolder(), home_.Folder()));
  Start(kWidth, kHeight);
}

void FrameTest::Start(int width, int height, std::uint32_t seed) {
  // The old session is released before the new one starts, so two never exist at once.
  session_.reset();
  HeadlessOptions options;
  options.Width = width;
  options.Height = height;
  options.Seed = seed;
  ASSERT_NO_THROW(session_ = HeadlessSession::Start(program_, options));
  frame().DrawSceneFunction = [](Renderer&) {};
}

Bitmap FrameTest::Picture() {
  return ReadFrame(program_.ClientWidth, program_.ClientHeight);
}

Rgb FrameTest::At(const Bitmap& picture, int x, int y) {
  // Three bytes per pixel, red first: x = 2 starts at byte 6 of row y.
  const std::uint8_t* p = picture.Row(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

void DrawFlatSquare(float half, float r, float g, float b) {
  // Saves the enable and current-colour state, so glPopAttrib undoes the changes below and the
  // caller's drawing is unaffected.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColor3f(r, g, b);
  glBegin(GL_QUADS);
  glVertex3f(-half, -half, 0);
  glVertex3f(half, -half, 0);
  glVertex3f(half, half, 0);
  glVertex3f(-half, half, 0);
  glEnd();
  glPopAttrib();
}

}  // namespace qe::test
