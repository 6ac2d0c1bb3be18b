/*
 * Builds doubles and bounded integers from an mt19937 with fixed arithmetic.
 */
#include "render/rng.h"

namespace qe {

double UniformRandom::Next() {
  // Joins 27 and 26 bits into a 53-bit integer. Scaling by 2^-53 keeps the result below 1.
  const std::uint64_t high = engine_() >> 5;  // 27 bits
  const std::uint64_t low = engine_() >> 6;   // 26 bits
  return static_cast<double>((high << 26) | low) * 0x1p-53;
}

int UniformRandom::Below(int n) {
  if (n <= 1) return 0;
  // Keeps the high 32 bits of draw × n. For n = 300 this maps the whole 32-bit range onto 0 ...
  // 299 without division.
  return static_cast<int>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >>
                          32);
}

}  // namespace qe
