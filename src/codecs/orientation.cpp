/*
 * Builds a new bitmap at the shown size. For each shown pixel it copies the stored pixel that
 * lands there, three bytes a pixel.
 */
#include "codecs/orientation.h"

#include <cstring>

namespace qe {

Bitmap ApplyExifOrientation(Bitmap stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const int w = stored.Width, h = stored.Height;
  const bool swapsSides = orientation >= 5;
  // From orientation 5 on, the shown width is the stored height.
  Bitmap shown(swapsSides ? h : w, swapsSides ? w : h);
  for (int y = 0; y < shown.Height; ++y) {
    std::uint8_t* out = shown.Row(y);
    for (int x = 0; x < shown.Width; ++x, out += 3) {
      // The stored pixel that appears at (x, y).
      int sx = x, sy = y;
      // For orientation 6 on a stored 4 x 3 picture, the shown picture is 3 x 4. Shown (0, 0)
      // takes stored (0, h - 1 = 2): the bottom-left pixel goes to the top left.
      switch (orientation) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x;
          sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y;
          sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y;
          sy = x;
          break;
      }
      std::memcpy(out, stored.Row(sy) + 3 * sx, 3);
    }
  }
  return shown;
}

}  // namespace qe
