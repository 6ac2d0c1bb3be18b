#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/bitmap.h"

namespace qe {

// The bytes of an uncompressed 24-bit BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER, rows from
// the bottom, each BGR and padded to a multiple of 4 bytes. Throws PictureError when the picture
// is empty or too large for the format's 32-bit sizes.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap, const std::string& name);

// Writes that file through a temporary beside path, so a failed write leaves an existing file
// untouched.
void WriteBmp(const std::string& path, const Bitmap& bitmap);

}  // namespace qe
