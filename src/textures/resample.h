#pragma once
// Two-pass resampling of a picture with a reconstruction filter: rows first into a work picture
// as wide as the target, then columns. Weights are not normalised, sums are single precision in
// contributor order, and the result does not depend on the number of threads.

#include "codecs/bitmap.h"
#include "textures/filters.h"

namespace qe {

struct ResampleOptions {
  int Threads = 0;          // 0: one per core
  bool WideVectors = true;  // AVX2 where the processor has it; the bytes are the same without
};

// Throws PictureError "Source bitmap too small" for an empty source.
Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight, FilterFunction filter,
                float support, const ResampleOptions& options = {});

inline Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight,
                       const ResampleFilter& filter, const ResampleOptions& options = {}) {
  return Resample(source, targetWidth, targetHeight, filter.Function, filter.Support, options);
}

}  // namespace qe
