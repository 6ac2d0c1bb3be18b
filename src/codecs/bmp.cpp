/*
 * Builds a 24-bit BMP file in memory from a Bitmap and writes it in one step. EncodeBmp fills both
 * headers little-endian with Put16 and Put32, then copies the rows bottom-up with the channels
 * swapped; WriteBmp writes those bytes through WriteFileAtomically.
 */
#include "codecs/bmp.h"

#include <limits>

#include "codecs/file_io.h"

namespace qe {

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap, const std::string& name) {
  if (bitmap.Empty()) throw PictureError("Can't write an empty picture to " + name);
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded to (15 + 3) / 4 * 4
  // = 16.
  const std::uint64_t stride = (static_cast<std::uint64_t>(bitmap.Width) * 3 + 3) / 4 * 4;
  const std::uint64_t imageSize = stride * static_cast<std::uint64_t>(bitmap.Height);
  // The file size field holds 32 bits, so headers plus pixels must fit in it.
  if (kHeadersSize + imageSize > std::numeric_limits<std::uint32_t>::max()) {
    throw PictureError("Picture too large for a BMP file: " + name);
  }
  // Zero-filled, so the row padding is zero.
  std::vector<std::uint8_t> file(kHeadersSize + imageSize);
  std::uint8_t* h = file.data();
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, static_cast<std::uint32_t>(file.size()));
  Put32(h + 10, kHeadersSize);
  Put32(h + 14, 40);
  Put32(h + 18, static_cast<std::uint32_t>(bitmap.Width));
  Put32(h + 22, static_cast<std::uint32_t>(bitmap.Height));  // positive: bottom row first
  Put16(h + 26, 1);                                          // planes
  Put16(h + 28, 24);                                         // bits per pixel
  Put32(h + 30, 0);                                          // uncompressed
  Put32(h + 34, static_cast<std::uint32_t>(imageSize));
  Put32(h + 38, kPixelsPerMetre);
  Put32(h + 42, kPixelsPerMetre);

  for (int y = 0; y < bitmap.Height; ++y) {
    // File row 0 is the picture's bottom row, matching the positive height.
    const std::uint8_t* src = bitmap.Row(bitmap.Height - 1 - y);
    std::uint8_t* dst = file.data() + kHeadersSize + stride * static_cast<std::uint64_t>(y);
    for (int x = 0; x < bitmap.Width; ++x) {
      // Bitmap stores R G B, BMP stores B G R.
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  return file;
}

void WriteBmp(const std::string& path, const Bitmap& bitmap) {
  // Encoding comes first, so a refused picture throws before anything is written.
  const std::vector<std::uint8_t> file = EncodeBmp(bitmap, path);
  const std::string error = WriteFileAtomically(path, file.data(), file.size());
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

}  // namespace qe
