#include "engine/texture_conversion.h"

#include <algorithm>
#include <cstdint>

namespace qe {

namespace {

// 0 at the centre, 510 at the corners: 510 times the squared ratio of the pixel's distance from the
// centre to a corner's, rounded half to even. Exact integers (distances doubled so odd sides stay
// whole) give what an extended-precision quotient gives, at a fraction of the time. Halves round
// up, as half to even would: a half only ever follows an odd number (the odd part of a sum of two
// squares is 1 mod 4, that of 510 is 3 mod 4).
int RadialDistance(int row, int column, int width, int height) {
  const std::int64_t dy = 2 * static_cast<std::int64_t>(row) - height;
  const std::int64_t dx = 2 * static_cast<std::int64_t>(column) - width;
  const std::int64_t whole =
      static_cast<std::int64_t>(width) * width + static_cast<std::int64_t>(height) * height;
  return static_cast<int>((2 * 510 * (dy * dy + dx * dx) + whole) / (2 * whole));
}

// d * d / 255 never ends in a half (255 is odd), so adding half the divisor rounds it.
std::uint8_t RadialFadeAlpha(int d) {
  const int q = std::min((d * d + 127) / 255, 255);
  return static_cast<std::uint8_t>(255 - q);
}

std::uint8_t RingAlpha(int d) {
  const int k = std::min(d < 128 ? 128 - d : 2 * d - 256, 255);
  return static_cast<std::uint8_t>(255 - k);
}

bool CopiedAsItIs(int mode) {
  switch (mode) {
    case kConvertDarkened:
    case kConvertInvertedDarkened:
    case kConvertIntensityAlpha:
    case kConvertBlackTransparent:
    case kConvertWhiteTransparent:
    case kConvertInverseIntensityAlpha:
    case kConvertRadialFade:
    case kConvertRing:
      return false;
    default:
      return true;
  }
}

}  // namespace

int RoundUpToPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

std::vector<std::uint8_t> ConvertPicture(const Bitmap& picture, int mode) {
  const int width = picture.Width;
  const int height = picture.Height;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  // Most pictures are copied as they are: a loop of their own, without a choice per pixel.
  const bool plain = CopiedAsItIs(mode);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t* from = picture.Row(r);
    std::uint8_t* to = pixels.data() + static_cast<std::size_t>(height - 1 - r) * width * 4;
    if (plain) {
      for (int x = 0; x < width; ++x, from += 3, to += 4) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = 255;
      }
      continue;
    }
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
      const int red = from[0];
      const int green = from[1];
      const int blue = from[2];
      const int sum = red + green + blue;
      const int average = sum / 3;
      int outR = red, outG = green, outB = blue, alpha = 255;
      switch (mode) {
        case kConvertDarkened:
          outR = red / 2, outG = green / 2, outB = blue / 2;
          break;
        case kConvertInvertedDarkened:
          outR = (255 - red) / 2, outG = (255 - green) / 2, outB = (255 - blue) / 2;
          break;
        case kConvertIntensityAlpha:
          alpha = average;
          break;
        case kConvertBlackTransparent:
          alpha = sum >= 60 ? 255 : 0;
          break;
        case kConvertWhiteTransparent:
          alpha = sum <= 705 ? 255 : 0;
          break;
        case kConvertInverseIntensityAlpha:
          alpha = 255 - average;
          break;
        case kConvertRadialFade:
          alpha = RadialFadeAlpha(RadialDistance(r, x, width, height));
          break;
        case kConvertRing:
          alpha = RingAlpha(RadialDistance(r, x, width, height));
          break;
        default:
          break;
      }
      to[0] = static_cast<std::uint8_t>(outR);
      to[1] = static_cast<std::uint8_t>(outG);
      to[2] = static_cast<std::uint8_t>(outB);
      to[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return pixels;
}

}  // namespace qe
