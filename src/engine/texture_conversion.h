#pragma once
// Turning a decoded picture into texture pixels: RGBA bytes, row 0 the picture's bottom row, with
// the alpha channel (and for the relief maps the colour) that a conversion mode derives.

#include <cstdint>
#include <vector>

#include "codecs/bitmap.h"

namespace qe {

// Conversion modes. Plain copies the picture opaque; so does any mode not listed.
enum TextureConversion : int {
  kConvertPlain = 0,
  kConvertDarkened = 1,          // colour halved: relief height map
  kConvertInvertedDarkened = 2,  // inverted, halved: inverted relief height map
  kConvertIntensityAlpha = 3,    // brightness as opacity
  kConvertBlackTransparent = 5,  // R + G + B below 60 transparent
  kConvertWhiteTransparent = 6,  // R + G + B above 705 transparent
  kConvertInverseIntensityAlpha = 7,
  kConvertRadialFade = 8,  // opaque centre fading out towards the corners
  kConvertRing = 9,        // half-opaque centre, opaque ring, transparent corners
};

// The smallest power of two at or above n (1 for n below 2), at most 2^30.
int RoundUpToPowerOfTwo(int n);

// picture.Width * picture.Height * 4 bytes; the picture's top row lands in the last row.
std::vector<std::uint8_t> ConvertPicture(const Bitmap& picture, int mode);

}  // namespace qe
