#pragma once
// How an item's picture is mixed into what lies under it.

#include <optional>
#include <utility>

namespace qe {

// The blend codes (source, destination) of the scene's SetBlendFunc for an item's AlphaMode 0 to 6
// ("Normal", "Additive", "Special 1" ... "Special 5"); nothing for any other value, which leaves
// the blend function as it was.
std::optional<std::pair<int, int>> ItemBlendCodes(int alphaMode);

}  // namespace qe
