#pragma once
// Which rows of the horizontal pass a run of target rows needs. The vertical pass of the run
// then makes those rows in strips just before they are first needed and drops them once no
// later target row of the run needs them, so they stay in a small ring in the cache.

#include <vector>

#include "textures/resample_contributors.h"

namespace qe {

struct RowWindow {
  std::vector<int> First;  // per target row of the run: the lowest row it or a later one needs
  std::vector<int> Last;   // per target row of the run: the highest row it or an earlier one needs
  int RingRows = 0;        // a multiple of the strip height holding every window, strip aligned
};

// For target rows firstTarget .. endTarget - 1 of `rows`. Rows are made stripRows at a time,
// starting at multiples of stripRows.
RowWindow PlanRowWindow(const ContributorTable& rows, int firstTarget, int endTarget,
                        int stripRows);

}  // namespace qe
