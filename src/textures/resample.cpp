#include "textures/resample.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "textures/resample_contributors.h"
#include "textures/resample_parallel.h"

namespace qe {

namespace {

// Eight pixels' worth of one channel. Every lane is summed on its own, in contributor order, so
// the lanes give exactly what one sum at a time would.
constexpr int kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using LaneInts = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));
using LaneBytes = std::uint8_t __attribute__((vector_size(kLanes)));

// Rows of the source handled together by the horizontal pass: one lane each.
constexpr int kStripRows = kLanes;

// Clamps to 0..255, then adding 2^23 leaves no room for a fraction, so the addition itself
// rounds to the nearest integer, ties to even, and the integer is the low bits of the result.
// (Lanes go by reference: passing them by value would tie these helpers to one vector ABI.)
inline void RoundChannels(const Lanes& sum, LaneInts& bytes) {
  const Lanes zero = {};
  const Lanes top = zero + 255.0f;
  Lanes s = sum > top ? top : sum;
  s = s < zero ? zero : s;
  s += 8388608.0f;
  std::memcpy(&bytes, &s, sizeof bytes);
  bytes -= 0x4B000000;
}

inline void AddWeighted(Lanes& sum, float weight, const std::uint8_t* p) {
  LaneBytes bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  sum += weight * __builtin_convertvector(__builtin_convertvector(bytes, LaneInts), Lanes);
}

// The work picture: rows of the horizontal pass, padded so every row can be read in whole lanes.
struct WorkPicture {
  int Width = 0;
  int Height = 0;
  size_t Stride = 0;
  std::vector<std::uint8_t> Bytes;

  WorkPicture(int width, int height)
      : Width(width),
        Height(height),
        Stride((static_cast<size_t>(width) * 3 + kLanes - 1) / kLanes * kLanes),
        Bytes(Stride * static_cast<size_t>(height)) {}
  std::uint8_t* Row(int y) { return Bytes.data() + Stride * static_cast<size_t>(y); }
  const std::uint8_t* Row(int y) const { return Bytes.data() + Stride * static_cast<size_t>(y); }
};

// One strip of source rows through the horizontal pass. The strip is first turned on its side:
// columns[3 * x + c] holds channel c of column x for each row of the strip, one row per lane.
void HorizontalStrip(const Bitmap& source, int firstRow, const ContributorTable& table,
                     std::vector<Lanes>& columns, WorkPicture& work) {
  const int rows = std::min(kStripRows, source.Height - firstRow);
  const std::uint8_t* in[kStripRows];
  for (int r = 0; r < kStripRows; ++r) in[r] = source.Row(firstRow + std::min(r, rows - 1));
  const int values = 3 * source.Width;
  for (int k = 0; k < values; ++k) {
    columns[static_cast<size_t>(k)] = Lanes{
        static_cast<float>(in[0][k]), static_cast<float>(in[1][k]), static_cast<float>(in[2][k]),
        static_cast<float>(in[3][k]), static_cast<float>(in[4][k]), static_cast<float>(in[5][k]),
        static_cast<float>(in[6][k]), static_cast<float>(in[7][k])};
  }

  std::uint8_t* out[kStripRows];
  for (int r = 0; r < rows; ++r) out[r] = work.Row(firstRow + r);
  for (int i = 0; i < work.Width; ++i) {
    const int* index = table.Indices(i);
    const float* weight = table.Weights(i);
    const int count = table.Count[static_cast<size_t>(i)];
    Lanes red = {}, green = {}, blue = {};
    for (int k = 0; k < count; ++k) {
      const Lanes* pixel = columns.data() + 3 * static_cast<size_t>(index[k]);
      red += weight[k] * pixel[0];
      green += weight[k] * pixel[1];
      blue += weight[k] * pixel[2];
    }
    LaneInts r8, g8, b8;
    RoundChannels(red, r8);
    RoundChannels(green, g8);
    RoundChannels(blue, b8);
    for (int r = 0; r < rows; ++r) {
      std::uint8_t* pixel = out[r] + 3 * static_cast<size_t>(i);
      pixel[0] = static_cast<std::uint8_t>(r8[r]);
      pixel[1] = static_cast<std::uint8_t>(g8[r]);
      pixel[2] = static_cast<std::uint8_t>(b8[r]);
    }
  }
}

// One target row of the vertical pass: whole work rows, weighted, are added up lane by lane.
void VerticalRow(const WorkPicture& work, int targetRow, const ContributorTable& table,
                 std::vector<Lanes>& sums, Bitmap& target) {
  const int* index = table.Indices(targetRow);
  const float* weight = table.Weights(targetRow);
  const int count = table.Count[static_cast<size_t>(targetRow)];
  const size_t lanes = work.Stride / kLanes;
  std::fill(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(lanes), Lanes{});
  for (int k = 0; k < count; ++k) {
    const std::uint8_t* row = work.Row(index[k]);
    const float w = weight[k];
    for (size_t v = 0; v < lanes; ++v) AddWeighted(sums[v], w, row + v * kLanes);
  }
  std::uint8_t* out = target.Row(targetRow);
  const size_t values = static_cast<size_t>(target.Width) * 3;
  for (size_t v = 0; v < lanes; ++v) {
    LaneInts bytes;
    RoundChannels(sums[v], bytes);
    const size_t first = v * kLanes;
    const size_t n = std::min<size_t>(kLanes, values - first);
    for (size_t l = 0; l < n; ++l) out[first + l] = static_cast<std::uint8_t>(bytes[l]);
  }
}

}  // namespace

Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight, FilterFunction filter,
                float support, int threads) {
  if (source.Empty()) throw PictureError("Source bitmap too small");
  if (targetWidth < 1 || targetHeight < 1) throw PictureError("Target bitmap too small");
  const int workers = ResampleThreads(threads);

  const ContributorTable columns = MakeContributors(source.Width, targetWidth, filter, support);
  WorkPicture work(targetWidth, source.Height);
  {
    std::vector<std::vector<Lanes>> scratch(static_cast<size_t>(workers));
    const int strips = (source.Height + kStripRows - 1) / kStripRows;
    ParallelParts(strips, workers, [&](int strip, int worker) {
      auto& side = scratch[static_cast<size_t>(worker)];
      if (side.empty()) side.resize(3 * static_cast<size_t>(source.Width));
      HorizontalStrip(source, strip * kStripRows, columns, side, work);
    });
  }

  const ContributorTable rows = MakeContributors(source.Height, targetHeight, filter, support);
  Bitmap target(targetWidth, targetHeight);
  std::vector<std::vector<Lanes>> scratch(static_cast<size_t>(workers));
  ParallelParts(targetHeight, workers, [&](int row, int worker) {
    auto& sums = scratch[static_cast<size_t>(worker)];
    if (sums.empty()) sums.resize(work.Stride / kLanes);
    VerticalRow(work, row, rows, sums, target);
  });
  return target;
}

}  // namespace qe
