// Frame time of the default BOOK with table, reflection, shadow and ten items at 1024 x 768,
// headless, against an empty frame (clear and read back) of the same size.

#include <cstdio>
#include <vector>

#include "codecs/picture_file.h"
#include "frame_bench_scene.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"

// With a file name, the frame is also written there, to look at.
int main(int argc, char** argv) {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kRuns = 41;
  qe::bench::BenchScene scene(kWidth, kHeight);
  std::vector<std::uint8_t> pixels;

  const double empty = qe::bench::MedianMs(kRuns, [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    qe::ReadColourBuffer(kWidth, kHeight, pixels);
  });
  const double book = qe::bench::MedianMs(kRuns, [&] {
    qe::PaintFrame(scene.frame());
    qe::ReadColourBuffer(kWidth, kHeight, pixels);
  });

  if (argc > 1) qe::WritePicture(argv[1], qe::ReadFrame(kWidth, kHeight));
  std::printf("frame %dx%d, median of %d\n", kWidth, kHeight, kRuns);
  std::printf("  empty frame (clear, read back):                  %8.2f ms\n", empty);
  std::printf("  BOOK, table, reflection, shadow, 10 items:       %8.2f ms\n", book);
  std::printf("  ratio book / empty:                              %8.2f\n", book / empty);
  return 0;
}
