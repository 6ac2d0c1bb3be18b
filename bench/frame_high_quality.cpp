// A high-quality picture of 64 passes at 1024 x 768 against 64 times one pass: what the
// accumulation adds. Goal: at most 1.15 times.

#include <cstdio>

#include "frame_bench_scene.h"
#include "render/paint_frame.h"

int main() {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kPasses = 64;
  qe::bench::BenchScene scene(kWidth, kHeight);
  qe::tCover& cover = scene.program().Cover;

  // One pass: one frame of the same scene, drawn to the end.
  const double pass = qe::bench::MedianMs(kPasses + 1, [&] {
    cover.HighQuality = 0;
    qe::PaintFrame(scene.frame());
    glFinish();
  });
  const double picture = qe::bench::MedianMs(5, [&] {
    cover.HighQuality = 1;
    cover.HighQualityDone = 0;
    cover.QualityPasses = kPasses;
    qe::PaintFrame(scene.frame());
    glFinish();
  });

  std::printf("high quality %dx%d, %d passes\n", kWidth, kHeight, kPasses);
  std::printf("  one pass (median of %d):                          %8.2f ms\n", kPasses + 1, pass);
  std::printf("  64 x one pass:                                   %8.2f ms\n", kPasses * pass);
  std::printf("  high-quality picture (median of 5):              %8.2f ms\n", picture);
  std::printf("  ratio picture / (64 x one pass):                 %8.3f  (goal <= 1.15)\n",
              picture / (kPasses * pass));
  return 0;
}
