#pragma once

#include "codecs/bitmap.h"

namespace qe {

// Nearest-pixel scaling: target pixel (x, y) takes source pixel
// (round(x * W / width), round(y * H / height)), ties to even, kept inside the source.
Bitmap ResizeNearest(const Bitmap& source, int width, int height);

// Shrinks by averaging: target pixel (x, y) is the rounded mean of the source pixels whose
// indices fall in [x * W / width, (x + 1) * W / width) and likewise for rows, so every source
// pixel counts once. Neither side may grow.
Bitmap ReduceByArea(const Bitmap& source, int width, int height);

}  // namespace qe
