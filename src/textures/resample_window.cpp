/*
 * Finds, for each target row of a run, the span of horizontal-pass rows from First to Last. A
 * forward pass keeps the running highest index, so Last never falls. A backward pass keeps the
 * running lowest, so First never falls going forward. RingRows is then the widest strip-aligned
 * span of any row, and at least one strip.
 */
#include "textures/resample_window.h"

#include <algorithm>
#include <limits>

namespace qe {

RowWindow PlanRowWindow(const ContributorTable& rows, int firstTarget, int endTarget,
                        int stripRows) {
  RowWindow window;
  const size_t count = static_cast<size_t>(std::max(endTarget - firstTarget, 0));
  window.First.resize(count);
  window.Last.resize(count);
  int highest = -1;
  for (size_t n = 0; n < count; ++n) {
    const int k = firstTarget + static_cast<int>(n);
    const int* index = rows.Indices(k);
    // A target with no contributors keeps the previous bound; rows before any contributor keep -1
    // and the int maximum, and the check at the end skips them.
    if (rows.Count[k] > 0)
      highest = std::max(highest, *std::max_element(index, index + rows.Count[k]));
    window.Last[n] = highest;
  }
  int lowest = std::numeric_limits<int>::max();
  for (size_t n = count; n-- > 0;) {
    const int k = firstTarget + static_cast<int>(n);
    const int* index = rows.Indices(k);
    if (rows.Count[k] > 0)
      lowest = std::min(lowest, *std::min_element(index, index + rows.Count[k]));
    window.First[n] = lowest;
  }
  window.RingRows = stripRows;
  for (size_t n = 0; n < count; ++n) {
    if (window.First[n] > window.Last[n]) continue;  // it and the rows after it need none
    const int from = window.First[n] / stripRows * stripRows;
    // Example: stripRows 16, First 13, Last 40 gives from 0 and to 48, a span of 48.
    const int to = (window.Last[n] / stripRows + 1) * stripRows;
    window.RingRows = std::max(window.RingRows, to - from);
  }
  return window;
}

}  // namespace qe
