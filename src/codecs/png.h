#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

// Decodes a PNG file of any kind (palette, grey, 16-bit, interlaced) into RGB. Transparent
// pixels are drawn over white, blended in the stored (sRGB) values as a viewer shows them on a
// white page. Throws PictureError naming the file on a missing, corrupt or truncated file.
Bitmap ReadPng(const std::string& path);

// The same for PNG data already in memory; name is used in messages.
Bitmap DecodePng(const std::uint8_t* data, std::size_t size, const std::string& name);

// Writes an 8-bit RGB PNG through a temporary file beside path, so a failed write leaves an
// existing file untouched.
void WritePng(const std::string& path, const Bitmap& bitmap);

}  // namespace qe
