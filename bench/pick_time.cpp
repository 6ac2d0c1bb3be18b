// What a press of the Select and Scale tools costs: one frame drawn in selection mode (PickAt),
// against a normal frame of the same scene (the default BOOK with table, reflection, shadow and
// ten items at 1024 x 768, headless). Also one Move drag step (UnprojectAt: one depth pixel).

#include <cstdio>

#include "frame_bench_scene.h"
#include "interaction/picking.h"
#include "interaction/view_controls.h"
#include "render/paint_frame.h"

int main() {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  constexpr int kRuns = 41;
  qe::bench::BenchScene scene(kWidth, kHeight);
  qe::Renderer& frame = scene.frame();
  const auto draw = [&frame] { qe::PaintFrame(frame); };

  const double normal = qe::bench::MedianMs(kRuns, [&] {
    draw();
    glFinish();
  });
  qe::SelectTool(frame, qe::ToolMode::Select);
  int hits = 0;
  const double select = qe::bench::MedianMs(kRuns, [&] {
    hits = qe::PickAt(frame, kWidth / 2, kHeight / 2, draw);
    glFinish();
  });
  scene.program().SelectedItem = 0;
  qe::SelectTool(frame, qe::ToolMode::Scale);
  const double scale = qe::bench::MedianMs(kRuns, [&] {
    qe::PickAt(frame, kWidth / 2, kHeight / 2, draw);
    glFinish();
  });
  qe::SelectTool(frame, qe::ToolMode::Move);
  draw();
  const double unproject =
      qe::bench::MedianMs(kRuns, [&] { qe::UnprojectAt(frame, kWidth / 2, kHeight / 2); });

  std::printf("frame %dx%d, median of %d\n", kWidth, kHeight, kRuns);
  std::printf("  normal frame:                          %8.2f ms\n", normal);
  std::printf("  Select press (selection frame, %d hits): %8.2f ms  (%.2f x normal)\n", hits,
              select, select / normal);
  std::printf("  Scale press (selection frame):         %8.2f ms  (%.2f x normal)\n", scale,
              scale / normal);
  std::printf("  Move drag step (one depth pixel):      %8.3f ms\n", unproject);
  return 0;
}
