#pragma once

#include "codecs/bitmap.h"

namespace qe {

// Nearest-pixel scaling: target pixel (x, y) takes source pixel
// (round(x * W / width), round(y * H / height)), ties to even, kept inside the source.
Bitmap ResizeNearest(const Bitmap& source, int width, int height);

}  // namespace qe
