/*
 * Paints the interface pictures on a Canvas from signed distances: plain white, an arrow made of a
 * triangular head and a rounded shaft, and a grey checkerboard crossed by two red diagonals inside
 * a dark border. Each picture uses its own dither seed.
 */
#include "marker_pictures.h"

#include <algorithm>
#include <vector>

#include "raster.h"

namespace qe::resgen {

namespace {
// One texel of a 256-wide canvas in u, v units, used as the antialiasing width.
constexpr float kPixel = 1.0f / 256;
}

Bitmap MakeWhitePicture() {
  Canvas canvas(256, 256);
  canvas.Paint([](float, float, const Rgb&) { return Rgb{1, 1, 1}; });
  return canvas.ToBitmap(7);
}

Bitmap MakePointerPicture() {
  const Rgb fill{1.0f, 0.86f, 0.36f};
  const std::vector<float> head = {0.06f, 0.5f, 0.52f, 0.12f, 0.52f, 0.88f};
  Canvas canvas(256, 256);
  canvas.Paint([&](float u, float v, const Rgb&) {
    const float shaft = RoundedRectDistance(u, v, 0.7f, 0.5f, 0.24f, 0.14f, 0.04f);
    // The smaller of the two distances is the distance to their union. The core blend below is at
    // full strength more than 0.08 inside this outline and fades out between 0.08 and 0.02.
    const float arrow = std::min(ConvexPolygonDistance(u, v, head), shaft);
    // A lighter core keeps the arrow readable over light covers.
    const Rgb colour = Mix(fill, Rgb{1, 1, 1}, 0.6f * Coverage(arrow + 0.05f, 0.06f));
    // Scaling by coverage leaves everything outside the arrow black, so opacity is carried as
    // brightness.
    return Scale(colour, Coverage(arrow, 1.5f * kPixel));
  });
  return canvas.ToBitmap(8);
}

Bitmap MakeEmptyPicture() {
  const Rgb light{0.78f, 0.78f, 0.78f}, dark{0.6f, 0.6f, 0.6f}, cross{0.72f, 0.18f, 0.16f};
  Canvas canvas(256, 256);
  canvas.Paint([&](float u, float v, const Rgb&) {
    // cx and cy run from 0 to 7, which gives 8 x 8 squares of 32 pixels each.
    const int cx = static_cast<int>(u * 8), cy = static_cast<int>(v * 8);
    Rgb c = (cx + cy) % 2 == 0 ? light : dark;
    const float lines = std::min(SegmentDistance(u, v, 0.1f, 0.1f, 0.9f, 0.9f),
                                 SegmentDistance(u, v, 0.1f, 0.9f, 0.9f, 0.1f)) -
                        0.025f;
    c = Mix(c, cross, Coverage(lines, kPixel));
    // This is 0.012 less than the distance to the nearest edge, so the border is about 3 pixels
    // wide.
    const float border = 0.5f - std::max(std::abs(u - 0.5f), std::abs(v - 0.5f)) - 0.012f;
    return Mix(c, Rgb{0.35f, 0.35f, 0.35f}, Coverage(border, kPixel));
  });
  return canvas.ToBitmap(9);
}

}  // namespace qe::resgen
