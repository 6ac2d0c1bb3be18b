#pragma once
// Two-pass resampling of a picture with a reconstruction filter: rows first into a work picture
// as wide as the target, then columns. Weights are not normalised, sums are single precision in
// contributor order, and the result does not depend on the number of threads.

#include "codecs/bitmap.h"
#include "textures/filters.h"

namespace qe {

// Throws PictureError "Source bitmap too small" for an empty source. threads = 0 uses every
// core.
Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight, FilterFunction filter,
                float support, int threads = 0);

inline Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight,
                       const ResampleFilter& filter, int threads = 0) {
  return Resample(source, targetWidth, targetHeight, filter.Function, filter.Support, threads);
}

}  // namespace qe
