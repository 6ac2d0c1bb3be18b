#pragma once
// Which source pixels feed each target column (or row), and with what weight.

#include <vector>

#include "textures/filters.h"

namespace qe {

// Target length per source length with the corner pixels lined up. When either side is a single
// pixel there are no two corners to line up, and the plain ratio is used.
float ResampleScale(int sourceLength, int targetLength);

// An index reflected once at each edge, then kept inside the source where a filter reaches
// further beyond an edge than the source is long.
int MirrorIndex(int j, int sourceLength);

// One list of (source index, weight) pairs per target position, in the order the sums take
// them. Lists are stored flat, Room entries apart.
struct ContributorTable {
  float Scale = 0.0f;
  float Reach = 0.0f;  // in source pixels
  int Room = 0;
  std::vector<int> Count;
  std::vector<int> Index;
  std::vector<float> Weight;

  const int* Indices(int target) const { return Index.data() + static_cast<size_t>(target) * Room; }
  const float* Weights(int target) const {
    return Weight.data() + static_cast<size_t>(target) * Room;
  }
};

ContributorTable MakeContributors(int sourceLength, int targetLength, FilterFunction filter,
                                  float support);

}  // namespace qe
