/*
 * Turns glReadPixels output, whose rows run bottom first and are padded to the pack alignment,
 * into a top-first RGB Bitmap.
 */
#include "render/readback.h"

#include <cstring>

namespace qe {

std::size_t ReadbackRowStride(int width, ReadbackFormat format, int packAlignment) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(format);
  const std::size_t align = packAlignment > 0 ? static_cast<std::size_t>(packAlignment) : 1;
  // Rounds up to the alignment: width 5 in Rgb is 15 bytes, giving a stride of 16 at alignment 4.
  // An alignment of zero or less counts as 1.
  return (bytes + align - 1) / align * align;
}

Bitmap BitmapFromReadback(const std::uint8_t* pixels, int width, int height, ReadbackFormat format,
                          std::size_t rowStride) {
  if (width <= 0 || height <= 0) return Bitmap();
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // Source row height - 1 - y is the picture's row y, because GL's first row is the bottom one.
    const std::uint8_t* src = pixels + static_cast<std::size_t>(height - 1 - y) * rowStride;
    std::uint8_t* dst = bitmap.Row(y);
    if (format == ReadbackFormat::Rgb) {
      std::memcpy(dst, src, static_cast<std::size_t>(width) * 3);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      dst[3 * x] = src[4 * x];
      dst[3 * x + 1] = src[4 * x + 1];
      dst[3 * x + 2] = src[4 * x + 2];
    }
  }
  return bitmap;
}

}  // namespace qe
