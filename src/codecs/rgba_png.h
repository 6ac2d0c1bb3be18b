#pragma once
// A picture with opacity, and its PNG file. The opaque pictures stay in Bitmap; only a picture
// meant to be laid over something else carries alpha.

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

struct RgbaBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes, R G B A, top row first, straight

  RgbaBitmap() = default;
  RgbaBitmap(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height * 4) {}

  bool Empty() const { return Width <= 0 || Height <= 0; }
};

// Writes an 8-bit RGBA PNG (straight, not premultiplied alpha) through a temporary file beside
// path, so a failed write leaves an existing file untouched. Throws PictureError.
void WriteRgbaPng(const std::string& path, const RgbaBitmap& picture);

// Reads any PNG as straight RGBA (opaque files get alpha 255). Throws PictureError.
RgbaBitmap ReadRgbaPng(const std::string& path);

}  // namespace qe
