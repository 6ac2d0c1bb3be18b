#include "engine/nearest_resize.h"

#include <cstring>
#include <vector>

namespace qe {

namespace {

// round(i * from / to) with ties to even, in exact integer arithmetic, clamped below from.
int NearestIndex(long long i, long long from, long long to) {
  const long long product = i * from;
  long long q = product / to;
  const long long twiceRemainder = 2 * (product % to);
  if (twiceRemainder > to || (twiceRemainder == to && (q & 1) != 0)) ++q;
  return static_cast<int>(q < from ? q : from - 1);
}

}  // namespace

Bitmap ResizeNearest(const Bitmap& source, int width, int height) {
  if (source.Empty()) throw PictureError("Source bitmap too small");
  Bitmap target(width, height);
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) columns[x] = NearestIndex(x, source.Width, width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = source.Row(NearestIndex(y, source.Height, height));
    std::uint8_t* to = target.Row(y);
    for (int x = 0; x < width; ++x) std::memcpy(to + 3 * x, from + 3 * columns[x], 3);
  }
  return target;
}

}  // namespace qe
