/*
 * A plain two-pass resampler that the fast Resample must match byte for byte. The first pass
 * filters each row into a work bitmap of target width and source height, and the second filters
 * that bitmap's columns into the target. Each output byte is a weighted sum over a contributor
 * list built straight from the filter and rounded by ChannelByte.
 */
#include "textures/resample_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "textures/resample_channel.h"

namespace qe::test {

namespace {

// One source pixel and its weight for one target pixel.
struct Pair {
  int index;
  float weight;
};

std::vector<std::vector<Pair>> Contributors(int from, int to, FilterFunction filter,
                                            float support) {
  // The corners line up: 1024 to 512 gives 511/1023 and 2 to 256 gives 255. When either size is 1,
  // to/from is used instead, which also keeps the formula from dividing by zero (1 to 256 gives
  // 256).
  const float scale = (from == 1 || to == 1) ? static_cast<float>(to) / static_cast<float>(from)
                                             : static_cast<float>(to - 1) / (from - 1);
  std::vector<std::vector<Pair>> lists(static_cast<size_t>(to));
  for (int i = 0; i < to; ++i) {
    const float center = static_cast<float>(i) / scale;
    // When shrinking, the filter is stretched by 1/scale and its weights are multiplied by scale.
    // For 1024 to 512 the reach is 3 / 0.4995, about 6 pixels.
    const float reach = scale >= 1.0f ? support : support / scale;
    for (int j = static_cast<int>(std::floor(center - reach));
         j <= static_cast<int>(std::ceil(center + reach)); ++j) {
      const float w = scale >= 1.0f ? filter(center - static_cast<float>(j))
                                    : filter((center - static_cast<float>(j)) * scale) * scale;
      // Zero weights are dropped, so exact sample points get one contributor.
      if (w == 0.0f) continue;
      // Indices are mirrored once at each edge and then clamped: in 5 pixels, 7 becomes 2 and -2
      // becomes 2.
      const int n = j < 0 ? -j : (j >= from ? 2 * from - 1 - j : j);
      lists[static_cast<size_t>(i)].push_back({std::clamp(n, 0, from - 1), w});
    }
  }
  return lists;
}

}  // namespace

Bitmap ResampleReference(const Bitmap& source, int targetWidth, int targetHeight,
                         FilterFunction filter, float support) {
  if (source.Empty()) throw PictureError("Source bitmap too small");
  const auto columns = Contributors(source.Width, targetWidth, filter, support);
  Bitmap work(targetWidth, source.Height);
  for (int r = 0; r < source.Height; ++r) {
    for (int i = 0; i < targetWidth; ++i) {
      for (int c = 0; c < 3; ++c) {
        float sum = 0.0f;
        for (const Pair& p : columns[static_cast<size_t>(i)]) {
          sum += p.weight * static_cast<float>(source.Row(r)[3 * p.index + c]);
        }
        // The first pass is rounded to bytes, so the second pass sums rounded values, just as the
        // fast version must.
        work.Row(r)[3 * i + c] = ChannelByte(sum);
      }
    }
  }
  const auto rows = Contributors(source.Height, targetHeight, filter, support);
  Bitmap target(targetWidth, targetHeight);
  for (int i = 0; i < targetWidth; ++i) {
    for (int k = 0; k < targetHeight; ++k) {
      for (int c = 0; c < 3; ++c) {
        float sum = 0.0f;
        for (const Pair& p : rows[static_cast<size_t>(k)]) {
          sum += p.weight * static_cast<float>(work.Row(p.index)[3 * i + c]);
        }
        target.Row(k)[3 * i + c] = ChannelByte(sum);
      }
    }
  }
  return target;
}

}  // namespace qe::test
