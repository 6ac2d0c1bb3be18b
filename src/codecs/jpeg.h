#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codecs/bitmap.h"

namespace qe {

// Decodes a JPEG file at full size, as image viewers show it: CMYK pictures (Adobe's inverted ones
// included) become RGB, and the EXIF orientation is applied, so a picture taken on its side stands
// up. Throws PictureError on a missing, corrupt or truncated file.
Bitmap ReadJpeg(const std::string& path);

// The same, reduced while decoding (by halves, quarters, eighths and the steps between) as far as
// both sides stay at least min(side, atLeast): a picture far larger than it will be shown costs
// a fraction of the time and memory.
Bitmap ReadJpegReduced(const std::string& path, int atLeast);

// The same for JPEG data already in memory; name is used in messages.
Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& name,
                  int atLeast = 0);

// Encodes at the given quality (baseline, not progressive, no chroma subsampling); name is used
// in messages.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality, const std::string& name);

// Encodes as EncodeJpeg does and writes the file through a temporary beside it, so a failed
// write leaves an existing file untouched.
void WriteJpeg(const std::string& path, const Bitmap& bitmap, int quality = 100);

}  // namespace qe
