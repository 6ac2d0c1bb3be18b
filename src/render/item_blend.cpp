#include "render/item_blend.h"

#include <array>

#include "document/cover_codes.h"

namespace qe {

std::optional<std::pair<int, int>> ItemBlendCodes(int alphaMode) {
  // Indexed by AlphaMode.
  static constexpr std::array<std::pair<int, int>, kAlphaModeCount> kCodes = {{
      {6, 6},  // Normal
      {6, 7},  // Additive
      {2, 2},  // Special 1
      {7, 7},  // Special 2
      {7, 8},  // Special 3
      {4, 6},  // Special 4
      {6, 4},  // Special 5
  }};
  if (alphaMode < 0 || alphaMode >= static_cast<int>(kCodes.size())) return std::nullopt;
  return kCodes[static_cast<std::size_t>(alphaMode)];
}

}  // namespace qe
