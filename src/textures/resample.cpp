#include "textures/resample.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "textures/resample_contributors.h"
#include "textures/resample_parallel.h"
#include "textures/resample_window.h"

namespace qe {

namespace {

// Eight values of one channel side by side. Every lane is summed on its own, in contributor
// order, so the lanes give exactly what one sum at a time would. No fused multiply-add may be
// used: each product is rounded before it is added.
constexpr int kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using LaneInts = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));

// Rows of the source handled together by the horizontal pass: one lane each.
constexpr int kStripRows = kLanes;

// The alignment of a lane vector depends on the instruction set a function is compiled for (16
// bytes plain, 32 with AVX), so lane memory is allocated for the larger one.
constexpr std::align_val_t kLaneAlignment{64};
struct LaneFree {
  void operator()(void* p) const { ::operator delete(p, kLaneAlignment); }
};
template <typename T>
std::unique_ptr<T[], LaneFree> MakeLaneMemory(size_t count) {
  return std::unique_ptr<T[], LaneFree>(
      static_cast<T*>(::operator new(count * sizeof(T), kLaneAlignment)));
}

// (Lanes go by reference: passing them by value would tie these helpers to one vector ABI.)

// Clamps to 0..255 and rounds to the nearest integer, ties to even: adding 2^23 leaves no room
// for a fraction, so the addition itself rounds, and the integer is the low bits of the sum.
[[gnu::always_inline]] inline void RoundChannels(const Lanes& sum, LaneInts& bytes) {
  const Lanes zero = {};
  const Lanes top = zero + 255.0f;
  Lanes s = sum > top ? top : sum;
  s = s < zero ? zero : s;
  s += 8388608.0f;
  std::memcpy(&bytes, &s, sizeof bytes);
  bytes -= 0x4B000000;
}

#if defined(__SSE2__)
// The low eight bytes of `eight` as floats.
[[gnu::always_inline]] inline void EightBytesToLanes(const __m128i& eight, Lanes& lanes) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i words = _mm_unpacklo_epi8(eight, zero);
  const __m128 low = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
  const __m128 high = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
  std::memcpy(&lanes, &low, sizeof low);
  std::memcpy(reinterpret_cast<char*>(&lanes) + sizeof low, &high, sizeof high);
}
#endif

// Eight consecutive bytes of eight rows, turned so that out[m] holds byte m of every row.
[[gnu::always_inline]] inline void TurnEight(const std::uint8_t* const* in, size_t k, Lanes* out) {
#if defined(__SSE2__)
  auto row = [&](int l) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in[l] + k)); };
  // Interleave the bytes of row pairs, then byte pairs of row quads, then quads of both halves.
  const __m128i r01 = _mm_unpacklo_epi8(row(0), row(1));
  const __m128i r23 = _mm_unpacklo_epi8(row(2), row(3));
  const __m128i r45 = _mm_unpacklo_epi8(row(4), row(5));
  const __m128i r67 = _mm_unpacklo_epi8(row(6), row(7));
  const __m128i low0123 = _mm_unpacklo_epi16(r01, r23);   // bytes 0..3 of rows 0..3
  const __m128i high0123 = _mm_unpackhi_epi16(r01, r23);  // bytes 4..7 of rows 0..3
  const __m128i low4567 = _mm_unpacklo_epi16(r45, r67);
  const __m128i high4567 = _mm_unpackhi_epi16(r45, r67);
  auto store = [&](const __m128i& pair, Lanes* to) {
    EightBytesToLanes(pair, to[0]);
    EightBytesToLanes(_mm_unpackhi_epi64(pair, pair), to[1]);
  };
  store(_mm_unpacklo_epi32(low0123, low4567), out);
  store(_mm_unpackhi_epi32(low0123, low4567), out + 2);
  store(_mm_unpacklo_epi32(high0123, high4567), out + 4);
  store(_mm_unpackhi_epi32(high0123, high4567), out + 6);
#else
  for (int m = 0; m < 8; ++m) {
    for (int l = 0; l < kStripRows; ++l) out[m][l] = static_cast<float>(in[l][k + m]);
  }
#endif
}

// Where the rows of the horizontal pass are kept: a ring of rows of whole bytes, kept as floats
// so the vertical pass need not convert each one again. Rows are padded with zeros to whole lanes.
struct WorkRing {
  Lanes* Values;
  int Rows;
  size_t LanesPerRow;
  Lanes* Row(int y) const { return Values + static_cast<size_t>(y % Rows) * LanesPerRow; }
};

[[gnu::always_inline]] inline void SetValue(Lanes* row, size_t m, std::int32_t byte) {
  row[m / kLanes][m % kLanes] = static_cast<float>(byte);
}

// One strip of source rows through the horizontal pass. The strip is first turned on its side:
// columns[3 * x + c] holds channel c of column x for each row of the strip, one row per lane.
[[gnu::always_inline]] inline void HorizontalStrip(const Bitmap& source, int firstRow,
                                                   const ContributorTable& table, int targetWidth,
                                                   Lanes* columns, const WorkRing& work) {
  const int rows = std::min(kStripRows, source.Height - firstRow);
  const std::uint8_t* in[kStripRows];
  for (int r = 0; r < kStripRows; ++r) in[r] = source.Row(firstRow + std::min(r, rows - 1));
  const size_t values = 3 * static_cast<size_t>(source.Width);
  size_t k = 0;
  for (; k + 8 <= values; k += 8) TurnEight(in, k, columns + k);
  for (; k < values; ++k) {
    for (int r = 0; r < kStripRows; ++r) columns[k][r] = static_cast<float>(in[r][k]);
  }

  Lanes* out[kStripRows];
  for (int r = 0; r < rows; ++r) out[r] = work.Row(firstRow + r);
  for (int i = 0; i < targetWidth; ++i) {
    const int* index = table.Indices(i);
    const float* weight = table.Weights(i);
    const int count = table.Count[static_cast<size_t>(i)];
    Lanes red = {}, green = {}, blue = {};
    for (int n = 0; n < count; ++n) {
      const Lanes* pixel = columns + 3 * static_cast<size_t>(index[n]);
      const float w = weight[n];
      red += w * pixel[0];
      green += w * pixel[1];
      blue += w * pixel[2];
    }
    LaneInts r8, g8, b8;
    RoundChannels(red, r8);
    RoundChannels(green, g8);
    RoundChannels(blue, b8);
    const size_t m = 3 * static_cast<size_t>(i);
    for (int r = 0; r < rows; ++r) {
      SetValue(out[r], m, r8[r]);
      SetValue(out[r], m + 1, g8[r]);
      SetValue(out[r], m + 2, b8[r]);
    }
  }
}

// One target row of the vertical pass: whole work rows, weighted, are added up lane by lane.
[[gnu::always_inline]] inline void VerticalRow(const WorkRing& work, int targetRow,
                                               const ContributorTable& table, Lanes* sums,
                                               Bitmap& target) {
  const int* index = table.Indices(targetRow);
  const float* weight = table.Weights(targetRow);
  const int count = table.Count[static_cast<size_t>(targetRow)];
  const size_t lanes = work.LanesPerRow;
  std::fill(sums, sums + lanes, Lanes{});
  for (int n = 0; n < count; ++n) {
    const Lanes* row = work.Row(index[n]);
    const float w = weight[n];
    for (size_t v = 0; v < lanes; ++v) sums[v] += w * row[v];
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

// A run of target rows, each made from the rows of the horizontal pass it needs, which are made
// in strips when first needed.
[[gnu::always_inline]] inline void TargetRows(const Bitmap& source, const ContributorTable& columns,
                                              const ContributorTable& rows, int firstTarget,
                                              const RowWindow& window, Lanes* columnScratch,
                                              const WorkRing& work, Lanes* sums, Bitmap& target) {
  if (window.First.empty()) return;
  int nextRow = window.First.front() / kStripRows * kStripRows;
  for (size_t n = 0; n < window.First.size(); ++n) {
    for (; nextRow <= window.Last[n]; nextRow += kStripRows) {
      HorizontalStrip(source, nextRow, columns, target.Width, columnScratch, work);
    }
    VerticalRow(work, firstTarget + static_cast<int>(n), rows, sums, target);
  }
}

// Compiled twice: for any processor, and with AVX2 (but no FMA) where there is one.
#if defined(__x86_64__) || defined(__i386__)
#define QE_RESAMPLE_AVX2 [[gnu::target("avx2")]]
#define QE_RESAMPLE_HAS_AVX2 __builtin_cpu_supports("avx2")
#else
#define QE_RESAMPLE_AVX2
#define QE_RESAMPLE_HAS_AVX2 false
#endif

QE_RESAMPLE_AVX2 void TargetRowsAvx2(const Bitmap& source, const ContributorTable& columns,
                                     const ContributorTable& rows, int firstTarget,
                                     const RowWindow& window, Lanes* columnScratch,
                                     const WorkRing& work, Lanes* sums, Bitmap& target) {
  TargetRows(source, columns, rows, firstTarget, window, columnScratch, work, sums, target);
}
void TargetRowsPlain(const Bitmap& source, const ContributorTable& columns,
                     const ContributorTable& rows, int firstTarget, const RowWindow& window,
                     Lanes* columnScratch, const WorkRing& work, Lanes* sums, Bitmap& target) {
  TargetRows(source, columns, rows, firstTarget, window, columnScratch, work, sums, target);
}

// Scratch space of one thread, kept from one run of target rows to the next.
struct Scratch {
  std::unique_ptr<Lanes[], LaneFree> Columns;
  std::unique_ptr<Lanes[], LaneFree> Sums;
  std::unique_ptr<Lanes[], LaneFree> Ring;
  size_t RingLanes = 0;
};

// Runs of target rows per thread: more than one, so a thread slowed by other work on the machine
// leaves more of the runs to the others; few, since each run makes a few rows of the horizontal
// pass again where it meets the previous one.
constexpr int kRunsPerThread = 2;

}  // namespace

Bitmap Resample(const Bitmap& source, int targetWidth, int targetHeight, FilterFunction filter,
                float support, const ResampleOptions& options) {
  if (source.Empty()) throw PictureError("Source bitmap too small");
  if (targetWidth < 1 || targetHeight < 1) throw PictureError("Target bitmap too small");
  const int workers = ResampleThreads(options.Threads);
  const bool avx2 = options.WideVectors && QE_RESAMPLE_HAS_AVX2;

  const ContributorTable columns = MakeContributors(source.Width, targetWidth, filter, support);
  const ContributorTable rows = MakeContributors(source.Height, targetHeight, filter, support);
  const size_t lanesPerRow = (static_cast<size_t>(targetWidth) * 3 + kLanes - 1) / kLanes;
  Bitmap target(targetWidth, targetHeight);

  const int runs = workers == 1 ? 1 : std::min(targetHeight, kRunsPerThread * workers);
  std::vector<Scratch> scratch(static_cast<size_t>(workers));
  ParallelParts(runs, workers, [&](int run, int worker) {
    const int first = static_cast<int>(static_cast<long long>(targetHeight) * run / runs);
    const int end = static_cast<int>(static_cast<long long>(targetHeight) * (run + 1) / runs);
    const RowWindow window = PlanRowWindow(rows, first, end, kStripRows);
    Scratch& own = scratch[static_cast<size_t>(worker)];
    if (!own.Columns) {
      own.Columns = MakeLaneMemory<Lanes>(3 * static_cast<size_t>(source.Width));
      own.Sums = MakeLaneMemory<Lanes>(lanesPerRow);
    }
    const size_t ringLanes = static_cast<size_t>(window.RingRows) * lanesPerRow;
    if (own.RingLanes < ringLanes) {
      own.Ring = MakeLaneMemory<Lanes>(ringLanes);
      std::fill(own.Ring.get(), own.Ring.get() + ringLanes, Lanes{});
      own.RingLanes = ringLanes;
    }
    const WorkRing work{own.Ring.get(), window.RingRows, lanesPerRow};
    (avx2 ? TargetRowsAvx2 : TargetRowsPlain)(source, columns, rows, first, window,
                                              own.Columns.get(), work, own.Sums.get(), target);
  });
  return target;
}

}  // namespace qe
