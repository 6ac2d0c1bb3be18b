/*
 * Scales pixel rows of three bytes each, in two ways. The first maps each target pixel to one
 * nearest source pixel and can grow or shrink. The second averages blocks of source pixels and
 * only shrinks. Both work out each target column's source columns once, then walk the target rows,
 * choosing the source rows for each.
 */
#include "engine/nearest_resize.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace qe {

namespace {

// round(i * from / to) with ties to even, in exact integer arithmetic, clamped below from.
int NearestIndex(long long i, long long from, long long to) {
  // Integer rounding avoids float error. Example: i=1, from=3, to=2 gives product 3, q=1 and
  // twiceRemainder 2; that is a tie and q is odd, so q becomes 2. With from=1, to=4, i=3 it rounds
  // to 1, which the clamp then turns into 0.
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
  // Column indices depend only on x, so they are computed once, not once per row.
  for (int x = 0; x < width; ++x) columns[x] = NearestIndex(x, source.Width, width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = source.Row(NearestIndex(y, source.Height, height));
    std::uint8_t* to = target.Row(y);
    for (int x = 0; x < width; ++x) std::memcpy(to + 3 * x, from + 3 * columns[x], 3);
  }
  return target;
}

Bitmap ReduceByArea(const Bitmap& source, int width, int height) {
  if (source.Empty() || width <= 0 || height <= 0 || width > source.Width ||
      height > source.Height) {
    throw PictureError("Can't reduce a picture of " + std::to_string(source.Width) + "x" +
                       std::to_string(source.Height) + " to " + std::to_string(width) + "x" +
                       std::to_string(height));
  }
  // Column spans first, then each target row sums its span of source rows.
  std::vector<int> firstColumn(static_cast<std::size_t>(width) + 1);
  // Span boundaries: shrinking width 5 to 2 gives 0, 2, 5, so the spans are [0,2) and [2,5).
  // Because width never exceeds source.Width, no span is empty and the divisor below is never 0.
  for (int x = 0; x <= width; ++x)
    firstColumn[x] = static_cast<int>(static_cast<long long>(x) * source.Width / width);
  Bitmap target(width, height);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    const int top = static_cast<int>(static_cast<long long>(y) * source.Height / height);
    const int bottom = static_cast<int>(static_cast<long long>(y + 1) * source.Height / height);
    // Sums restart for each target row, because each row covers its own band [top, bottom) of
    // source rows.
    std::fill(sums.begin(), sums.end(), 0);
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t* from = source.Row(row);
      for (int x = 0; x < width; ++x) {
        std::uint64_t* sum = &sums[3 * static_cast<std::size_t>(x)];
        for (int column = firstColumn[x]; column < firstColumn[x + 1]; ++column) {
          sum[0] += from[3 * column];
          sum[1] += from[3 * column + 1];
          sum[2] += from[3 * column + 2];
        }
      }
    }
    std::uint8_t* to = target.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::uint64_t count =
          static_cast<std::uint64_t>((bottom - top) * (firstColumn[x + 1] - firstColumn[x]));
      // Rounded mean, (sum + count/2) / count. For example, a sum of 5 over 2 pixels gives 3.
      for (int c = 0; c < 3; ++c)
        to[3 * x + c] = static_cast<std::uint8_t>(
            (sums[3 * static_cast<std::size_t>(x) + c] + count / 2) / count);
    }
  }
  return target;
}

}  // namespace qe
