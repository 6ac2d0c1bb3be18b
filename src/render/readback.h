#pragma once
// Turning a frame read back from GL into a picture: GL gives rows from the bottom, pictures
// start at the top.

#include <cstddef>
#include <cstdint>

#include "codecs/bitmap.h"

namespace qe {

enum class ReadbackFormat { Rgb = 3, Rgba = 4 };

// Bytes from one row to the next for glReadPixels with the given GL_PACK_ALIGNMENT (4 unless
// changed).
std::size_t ReadbackRowStride(int width, ReadbackFormat format, int packAlignment = 4);

// The picture of a width x height frame whose rows lie bottom row first, rowStride bytes apart.
// Alpha is dropped.
Bitmap BitmapFromReadback(const std::uint8_t* pixels, int width, int height, ReadbackFormat format,
                          std::size_t rowStride);

}  // namespace qe
