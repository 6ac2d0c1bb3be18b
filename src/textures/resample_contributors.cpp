/*
 * Builds, for one axis, the list of source indices and weights that each target position sums.
 * ResampleScale lines up the corner pixels, each target centre is mapped back into the source, and
 * every integer position within Reach of it is weighed by the filter. Positions beyond an edge are
 * mirrored back in and zero weights are dropped. The lists are gathered first, so Room can grow,
 * then copied flat into Count, Index and Weight.
 */
#include "textures/resample_contributors.h"

#include <algorithm>
#include <cmath>

namespace qe {

// Example: source 4, target 7 gives (7-1)/(4-1) = 2, so target 6 maps to source 3 and both last
// pixels meet; source 1 avoids dividing by zero and, with target 8, gives 8.
float ResampleScale(int sourceLength, int targetLength) {
  if (sourceLength == 1 || targetLength == 1) {
    return static_cast<float>(targetLength) / static_cast<float>(sourceLength);
  }
  return static_cast<float>(targetLength - 1) / static_cast<float>(sourceLength - 1);
}

// Example with sourceLength 5: -2 gives 2, 5 gives 4, 7 gives 2, and -9 reflects to 9 and is
// clamped to 4.
int MirrorIndex(int j, int sourceLength) {
  if (j < 0) {
    j = -j;
  } else if (j >= sourceLength) {
    j = 2 * sourceLength - 1 - j;
  }
  return std::clamp(j, 0, sourceLength - 1);
}

ContributorTable MakeContributors(int sourceLength, int targetLength, FilterFunction filter,
                                  float support) {
  ContributorTable table;
  table.Scale = ResampleScale(sourceLength, targetLength);
  const bool enlarging = table.Scale >= 1.0f;
  // When shrinking, the filter is stretched by 1/Scale, and its weights are multiplied by Scale:
  // support 3 at Scale 0.5 gives Reach 6 and Room 13.
  table.Reach = enlarging ? support : support / table.Scale;
  table.Room = static_cast<int>(2.0f * table.Reach + 1.0f);

  // Rounding of the window ends may let a list outgrow its room by one; the lists are built
  // first and the room widened if so.
  std::vector<std::vector<std::pair<int, float>>> lists(static_cast<size_t>(targetLength));
  for (int i = 0; i < targetLength; ++i) {
    auto& list = lists[static_cast<size_t>(i)];
    list.reserve(static_cast<size_t>(std::max(table.Room, 0)));
    const float center = static_cast<float>(i) / table.Scale;
    const int first = static_cast<int>(std::floor(center - table.Reach));
    const int last = static_cast<int>(std::ceil(center + table.Reach));
    // Example: centre 2.5 with Reach 3 runs from -1 to 6, eight positions against a Room of 7.
    for (int j = first; j <= last; ++j) {
      const float distance = center - static_cast<float>(j);
      const float w = enlarging ? filter(distance) : filter(distance * table.Scale) * table.Scale;
      // Mirroring can give one index twice, as -1 and 1 both give 1; both stay as separate
      // entries.
      if (w != 0.0f) list.emplace_back(MirrorIndex(j, sourceLength), w);
    }
    table.Room = std::max(table.Room, static_cast<int>(list.size()));
  }

  const size_t room = static_cast<size_t>(table.Room);
  table.Count.resize(static_cast<size_t>(targetLength));
  // Slots past a target's Count keep index 0 and weight 0.
  table.Index.assign(room * static_cast<size_t>(targetLength), 0);
  table.Weight.assign(room * static_cast<size_t>(targetLength), 0.0f);
  for (size_t i = 0; i < lists.size(); ++i) {
    table.Count[i] = static_cast<int>(lists[i].size());
    for (size_t k = 0; k < lists[i].size(); ++k) {
      table.Index[i * room + k] = lists[i][k].first;
      table.Weight[i * room + k] = lists[i][k].second;
    }
  }
  return table;
}

}  // namespace qe
