#pragma once
// A picture with alpha from two drawings of the same frame, one over black and one over white.
// Whatever the drawing blends, each stored value is a + b * background per channel, so the two
// drawings give the coverage (1 - b) and the colour (a / coverage) of every pixel.

#include "codecs/bitmap.h"
#include "codecs/rgba_png.h"

namespace qe {

// Alpha is 255 minus the mean of the three channels' difference between the drawings; colour is
// the drawing over black divided by alpha, rounded and clamped (0 where alpha is 0). The two
// pictures must have one size; throws PictureError otherwise.
RgbaBitmap CutOut(const Bitmap& overBlack, const Bitmap& overWhite);

}  // namespace qe
