/*
 * Makes repeatable noise from integer hashing. Hash01 mixes the coordinates and the seed with
 * multiplies, a rotation and xor-shifts. ValueNoise blends hashed lattice values smoothly.
 * FractalNoise adds octaves, each with its own seed.
 */
#include "noise.h"

#include <cmath>

namespace qe::resgen {

float Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits fit a float's significand exactly, so the result is below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  // floor rather than truncation, so a negative coordinate takes the lower lattice point; -0.3
  // uses -1.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  auto fade = [](float t) { return t * t * (3 - 2 * t); };
  const float tx = fade(x - fx), ty = fade(y - fy);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  // Bilinear blend of the four corners. fade has zero slope at 0 and 1, so no creases appear at
  // cell borders.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float FractalNoise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x * scale, y * scale, seed + static_cast<std::uint32_t>(i));
    total += weight;
    weight *= 0.5f;
    scale *= 2;
  }
  // Dividing by the total weight keeps the result within [0, 1]; three octaves give a total of
  // 1.75.
  return sum / total;
}

}  // namespace qe::resgen
