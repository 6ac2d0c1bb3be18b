#pragma once
// How a weighted channel sum becomes a byte.

#include <cmath>
#include <cstdint>

namespace qe {

// Above 255 is 255, below 0 is 0, anything else rounds to the nearest integer, ties to even.
inline std::uint8_t ChannelByte(float sum) {
  if (sum > 255.0f) return 255;
  if (sum < 0.0f) return 0;
  return static_cast<std::uint8_t>(std::nearbyint(sum));
}

}  // namespace qe
