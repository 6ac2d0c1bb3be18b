#pragma once
// Repeatable pseudo-random values for procedural pictures.

#include <cstdint>

namespace qe::resgen {

// A value in [0, 1) fixed by the three integers.
float Hash01(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1], one feature per unit.
float ValueNoise(float x, float y, std::uint32_t seed);

// Sum of octaves of value noise, each twice as fine and half as strong; in [0, 1].
float FractalNoise(float x, float y, int octaves, std::uint32_t seed);

}  // namespace qe::resgen
