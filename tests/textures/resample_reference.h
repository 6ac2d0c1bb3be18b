#pragma once
// The resampler written the plain way, one sum at a time on one thread, to hold the fast one to.

#include "codecs/bitmap.h"
#include "textures/filters.h"

namespace qe::test {

Bitmap ResampleReference(const Bitmap& source, int targetWidth, int targetHeight,
                         FilterFunction filter, float support);

}  // namespace qe::test
