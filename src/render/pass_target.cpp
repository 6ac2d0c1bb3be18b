/*
 * Owns one framebuffer with an RGB8 colour renderbuffer and a depth-stencil renderbuffer, made by
 * Make and kept while the size stays the same. Begin saves the read and draw bindings, then makes
 * or reuses the buffers, binds them and clears them. Resume binds existing buffers of the same
 * size without clearing. End restores the saved bindings. Release deletes everything and zeroes
 * the size, so Resume fails until a later Begin succeeds.
 */
#include "render/pass_target.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace qe {

PassTarget::~PassTarget() {
  Release();
}

void PassTarget::Release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
  if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
  framebuffer_ = colour_ = depthStencil_ = 0;
  width_ = height_ = 0;
}

bool PassTarget::Make(int width, int height) {
  // The same size reuses the buffers, so a Begin on every frame allocates only when the size
  // changes.
  if (framebuffer_ != 0 && width == width_ && height == height_) return true;
  Release();
  // The old buffers are already gone here, so a zero or negative size leaves nothing made.
  if (width < 1 || height < 1) return false;
  GLint renderbuffer = 0;
  // Binding renderbuffers to set their storage would change the caller's renderbuffer binding. It
  // is put back once both are made.
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  // No alpha planes: blending that reads destination alpha sees 1, as in the window.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depthStencil_);
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Make binds its framebuffer to attach and check it. The bindings Begin saved are restored here,
  // complete or not, so a failing Begin leaves the bindings as they were.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead_));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw_));
  if (!complete) {
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

bool PassTarget::Begin(int width, int height) {
  End();
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead_);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw_);
  if (!Make(width, height)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Clears with whatever clear colour, depth and stencil values are current.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  bound_ = true;
  return true;
}

bool PassTarget::Resume(int width, int height) {
  End();
  // A size change fails rather than remaking the buffers, since the frame to resume would be lost.
  if (framebuffer_ == 0 || width != width_ || height != height_) return false;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead_);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  bound_ = true;
  return true;
}

void PassTarget::End() {
  if (!bound_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead_));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw_));
  bound_ = false;
}

}  // namespace qe
