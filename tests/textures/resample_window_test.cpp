/*
 * Tests PlanRowWindow. For a run of target rows it gives, for each row, the first and last source
 * rows it reads, plus a ring size in whole strips (8 rows here) that can hold them. The checks are
 * that every contributor lies between First and Last, that neither bound moves backwards, and that
 * the strips they cover fit in the ring.
 */
#include "textures/resample_window.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

TEST(ResampleWindow, HoldsEveryRowARunNeedsAndOnlyMovesForward) {
  struct Case {
    int from, to, firstTarget, endTarget;
  };
  const Case cases[] = {
      {3000, 1024, 0, 1024}, {3000, 1024, 500, 700}, {3000, 1024, 1000, 1024},
      {2, 256, 0, 256},      {7, 300, 100, 120},     {100, 3, 0, 3},
      {1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " rows " +
                 std::to_string(c.firstTarget) + ".." + std::to_string(c.endTarget));
    const ContributorTable rows = MakeContributors(c.from, c.to, Lanczos3Filter, 3.0f);
    const RowWindow window = PlanRowWindow(rows, c.firstTarget, c.endTarget, 8);
    ASSERT_EQ(window.First.size(), static_cast<size_t>(c.endTarget - c.firstTarget));
    EXPECT_EQ(window.RingRows % 8, 0);
    for (size_t n = 0; n < window.First.size(); ++n) {
      const int k = c.firstTarget + static_cast<int>(n);
      for (int i = 0; i < rows.Count[k]; ++i) {
        EXPECT_GE(rows.Indices(k)[i], window.First[n]) << k;
        EXPECT_LE(rows.Indices(k)[i], window.Last[n]) << k;
      }
      if (n > 0) {
        EXPECT_GE(window.First[n], window.First[n - 1]);
        EXPECT_GE(window.Last[n], window.Last[n - 1]);
      }
      // The strips from the one holding First to the one holding Last fit in the ring.
      EXPECT_LE((window.Last[n] / 8 + 1) * 8 - window.First[n] / 8 * 8, window.RingRows) << k;
    }
  }
}

TEST(ResampleWindow, ShrinkingNeedsAFewStripsNotTheWholePicture) {
  const ContributorTable rows = MakeContributors(3000, 1024, Lanczos3Filter, 3.0f);
  const RowWindow window = PlanRowWindow(rows, 0, 1024, 8);
  // At 3000 to 1024 each row reaches about 8.8 source rows each way, so a few strips are enough.
  EXPECT_LE(window.RingRows, 40);  // about 2 * 3 / (1023 / 2999) rows, in whole strips
  EXPECT_EQ(window.First.front(), 0);
  // Mirrored indices are clamped inside the source, so the bounds run from row 0 to row 2999.
  EXPECT_EQ(window.Last.back(), 2999);
}

}  // namespace
}  // namespace qe
