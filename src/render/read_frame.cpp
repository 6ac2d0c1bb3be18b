/*
 * Reads colour back exactly as stored. RawPixelTransfer sets tight rows, no pixel buffer and no
 * sRGB while it lives. ReadColourRows reads a block of rows under it. ReadFrame fills a top-first
 * Bitmap strip by strip, flipping the rows as it copies.
 */
#include "render/read_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace qe {

RawPixelTransfer::RawPixelTransfer() {
  // The pixel buffer bindings are not part of the client pixel-store state, so they are saved
  // separately and rebound in the destructor.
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

void ReadColourRows(int y, int width, int rows, std::vector<std::uint8_t>& rgb) {
  // A zero or negative size gives an empty vector and skips the read.
  rgb.resize(static_cast<std::size_t>(std::max(width, 0)) *
             static_cast<std::size_t>(std::max(rows, 0)) * 3);
  if (rgb.empty()) return;
  RawPixelTransfer raw;
  glReadPixels(0, y, width, rows, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
}

void ReadColourBuffer(int width, int height, std::vector<std::uint8_t>& rgb) {
  ReadColourRows(0, width, height, rgb);
}

int StripRows(int width) {
  constexpr int kStripBytes = 1 << 20;
  // For example, width 1000 gives 1048576 / 3000 = 349 rows per strip. A width above 349525 would
  // give 0, so the result is raised to 1.
  return std::max(1, kStripBytes / (3 * std::max(width, 1)));
}

Bitmap ReadFrame(int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap();
  Bitmap picture(width, height);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> strip;
  for (int y = 0; y < height; y += StripRows(width)) {
    const int rows = std::min(StripRows(width), height - y);
    ReadColourRows(y, width, rows, strip);
    for (int k = 0; k < rows; ++k)
      std::memcpy(picture.Row(height - 1 - y - k), strip.data() + k * rowBytes, rowBytes);
  }
  return picture;
}

}  // namespace qe
