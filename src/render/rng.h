#pragma once
// The one random source of the frame: control points of the random rotation and the jitter of
// high-quality passes. Seeded, so a render can be repeated exactly.

#include <cstdint>
#include <random>

namespace qe {

class UniformRandom {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  explicit UniformRandom(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // A uniform number in [0, 1) with 53 random bits; never 1.
  double Next();

  // A uniform integer in 0 ... n - 1, for n >= 1.
  int Below(int n);

 private:
  // Written out rather than taken from <random>'s distributions, whose output differs between
  // standard libraries: the same seed must give the same picture everywhere.
  std::mt19937 engine_;
};

}  // namespace qe
