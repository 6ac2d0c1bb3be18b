// A high-quality picture of 64 passes at 1024 x 768 against 64 frames of one pass each: what
// averaging the passes adds. Goal: at most 1.15 times. The two are measured in turns, so both
// meet the same load on the machine, and the fastest of several rounds counts.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frame_bench_scene.h"
#include "render/paint_frame.h"

namespace {

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kPasses = 64;
  constexpr int kRounds = 7;
  qe::bench::BenchScene scene(kWidth, kHeight);
  qe::tCover& cover = scene.program().Cover;

  // One pass: one frame of the same scene, drawn to the end.
  const auto passes = [&] {
    for (int k = 0; k < kPasses; ++k) {
      cover.HighQuality = 0;
      qe::PaintFrame(scene.frame());
      glFinish();
    }
  };
  const auto picture = [&] {
    cover.HighQuality = 1;
    cover.HighQualityDone = 0;
    cover.QualityPasses = kPasses;
    qe::PaintFrame(scene.frame());
    glFinish();
  };
  passes();  // warm up
  picture();
  std::vector<double> single, averaged;
  for (int round = 0; round < kRounds; ++round) {
    single.push_back(Ms(passes));
    averaged.push_back(Ms(picture));
  }
  const double one = *std::min_element(single.begin(), single.end());
  const double hq = *std::min_element(averaged.begin(), averaged.end());
  std::sort(single.begin(), single.end());
  std::sort(averaged.begin(), averaged.end());

  std::printf("high quality %dx%d, %d passes; fastest (median) of %d rounds\n", kWidth, kHeight,
              kPasses, kRounds);
  std::printf("  64 frames of one pass:        %8.1f ms (%8.1f)\n", one, single[kRounds / 2]);
  std::printf("  high-quality picture:         %8.1f ms (%8.1f)\n", hq, averaged[kRounds / 2]);
  std::printf("  ratio picture / 64 passes:    %8.3f    (%8.3f)   goal <= 1.15\n", hq / one,
              averaged[kRounds / 2] / single[kRounds / 2]);
  return 0;
}
