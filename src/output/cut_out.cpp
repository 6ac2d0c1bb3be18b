/*
 * Rebuilds coverage and colour for each pixel from matching RGB drawings over black and over
 * white, and writes an RGBA picture.
 */
#include "output/cut_out.h"

#include <algorithm>

namespace qe {

RgbaBitmap CutOut(const Bitmap& overBlack, const Bitmap& overWhite) {
  if (overBlack.Width != overWhite.Width || overBlack.Height != overWhite.Height ||
      overBlack.Pixels.size() != overWhite.Pixels.size())
    throw PictureError("The drawings over black and over white differ in size");
  RgbaBitmap picture(overBlack.Width, overBlack.Height);
  // Any bytes left over after the last full RGB triple are ignored.
  const std::size_t pixels = overBlack.Pixels.size() / 3;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* black = &overBlack.Pixels[3 * i];
    const std::uint8_t* white = &overWhite.Pixels[3 * i];
    // A value over white below its value over black can only be rounding: no show-through.
    int through = 0;
    for (int k = 0; k < 3; ++k) through += std::max(0, white[k] - black[k]);
    // Example: (40,40,40) over black and (100,100,100) over white give a through of 180, so alpha
    // is 255 − 60 = 195 and the colour is (40·255 + 97) / 195 = 52.
    const int alpha = std::clamp(255 - (through + 1) / 3, 0, 255);
    std::uint8_t* out = &picture.Pixels[4 * i];
    for (int k = 0; k < 3; ++k)
      out[k] = alpha == 0
                   ? 0
                   : static_cast<std::uint8_t>(std::min(255, (black[k] * 255 + alpha / 2) / alpha));
    out[3] = static_cast<std::uint8_t>(alpha);
  }
  return picture;
}

}  // namespace qe
