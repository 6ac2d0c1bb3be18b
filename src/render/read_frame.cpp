#include "render/read_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "render/readback.h"

namespace qe {

RawPixelTransfer::RawPixelTransfer() {
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &pack_);
  glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &unpack_);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  for (const GLenum alignment : {GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT})
    glPixelStorei(alignment, 1);
  for (const GLenum zero : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS,
                            GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS})
    glPixelStorei(zero, 0);
  srgb_ = glIsEnabled(GL_FRAMEBUFFER_SRGB);
  glDisable(GL_FRAMEBUFFER_SRGB);
}

RawPixelTransfer::~RawPixelTransfer() {
  if (srgb_) glEnable(GL_FRAMEBUFFER_SRGB);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(pack_));
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, static_cast<GLuint>(unpack_));
  glPopClientAttrib();
}

void ReadColourBuffer(int width, int height, std::vector<std::uint8_t>& rgb) {
  rgb.resize(static_cast<std::size_t>(std::max(width, 0)) *
             static_cast<std::size_t>(std::max(height, 0)) * 3);
  if (rgb.empty()) return;
  RawPixelTransfer raw;
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
}

Bitmap ReadFrame(int width, int height) {
  std::vector<std::uint8_t> rgb;
  ReadColourBuffer(width, height, rgb);
  if (rgb.empty()) return Bitmap();
  return BitmapFromReadback(rgb.data(), width, height, ReadbackFormat::Rgb,
                            static_cast<std::size_t>(width) * 3);
}

}  // namespace qe
