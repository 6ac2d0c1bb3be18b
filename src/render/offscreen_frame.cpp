/*
 * Wraps a PassTarget so that a window frame is drawn off-screen and then copied onto the
 * framebuffer that was bound before. Begin or Resume binds the target and records the size that
 * Present later copies. Present copies that area and then restores the bindings. End alone gives
 * the bindings back without copying.
 */
#include "render/offscreen_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace qe {

bool OffscreenFrame::Begin(int width, int height) {
  End();
  if (!target_.Begin(width, height)) return false;
  bound_ = true;
  width_ = width;
  height_ = height;
  return true;
}

bool OffscreenFrame::Resume(int width, int height) {
  End();
  if (!target_.Resume(width, height)) return false;
  bound_ = true;
  width_ = width;
  height_ = height;
  return true;
}

void OffscreenFrame::Present() {
  if (!bound_) return;
  GLint frame = 0;
  // While the target is bound, the draw binding is its own framebuffer. The name is read here
  // because End rebinds the earlier framebuffers.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frame);
  End();
  GLint read = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(frame));
  // A copy of the stored values: no scissor may cut it, no sRGB encoding change it.
  glPushAttrib(GL_ENABLE_BIT | GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  const bool srgb = glIsEnabled(GL_FRAMEBUFFER_SRGB);
  glDisable(GL_FRAMEBUFFER_SRGB);
  // Equal source and destination rectangles with GL_NEAREST copy each pixel unchanged into the
  // draw framebuffer that End restored.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (srgb) glEnable(GL_FRAMEBUFFER_SRGB);
  glPopAttrib();
  // Puts back the read binding that End restored, so only the draw side shows the copy.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

void OffscreenFrame::End() {
  if (!bound_) return;
  target_.End();
  bound_ = false;
}

}  // namespace qe
