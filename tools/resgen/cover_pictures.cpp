#include "cover_pictures.h"

#include <cmath>
#include <vector>

#include "block_font.h"
#include "noise.h"
#include "raster.h"

namespace qe::resgen {

namespace {

const Rgb kNavy{0.07f, 0.11f, 0.25f};
const Rgb kTeal{0.04f, 0.34f, 0.39f};
const Rgb kCream{0.95f, 0.89f, 0.72f};
const Rgb kGold{0.86f, 0.67f, 0.26f};

// The cloth of both pictures: navy at the head of the book, teal at the tail.
Rgb Cloth(float x, float y, float headness) {
  Rgb base = Mix(kTeal, kNavy, Smoothstep(0, 1, headness));
  const float grain = FractalNoise(x * 60, y * 60, 3, 7) - 0.5f;
  return Scale(base, 1 + 0.12f * grain);
}

Rgb Over(const Rgb& under, const Rgb& colour, float coverage) {
  return Mix(under, colour, coverage);
}

}  // namespace

Bitmap MakeCoverPicture() {
  constexpr float kWidth = 3.9f, kHeight = 5.0f;  // board units
  constexpr float kPixel = 0.009f;
  Canvas canvas(512, 512);
  canvas.Paint([&](float u, float v, const Rgb&) {
    const float x = u * kWidth, y = v * kHeight;
    Rgb c = Cloth(x, y, v);
    // A soft sheen from the upper right.
    c = Scale(c, 1 + 0.25f * Smoothstep(4.5f, 8.5f, x + y));

    // Title band with the title.
    const float band = RoundedRectDistance(x, y, kWidth / 2, 4.2f, kWidth, 0.45f, 0);
    c = Over(c, kCream, Coverage(band, kPixel));
    constexpr float kTitleCell = 0.065f;
    const float titleLeft = 0.55f, titleBottom = 4.2f - 3.5f * kTitleCell;
    const float title =
        TextDistance("QUIRELLE", (x - titleLeft) / kTitleCell, (y - titleBottom) / kTitleCell);
    c = Over(c, kNavy, Coverage(title * kTitleCell, kPixel));

    // Bar on the spine side.
    c = Over(c, kGold,
             Coverage(RoundedRectDistance(x, y, 0.28f, 1.95f, 0.06f, 1.5f, 0.06f), kPixel));

    // Emblem: two rings around a rising triangle and a small sun.
    const float ring1 = std::abs(CircleDistance(x, y, 2.25f, 2.05f, 0.95f)) - 0.035f;
    const float ring2 = std::abs(CircleDistance(x, y, 2.25f, 2.05f, 0.78f)) - 0.012f;
    c = Over(c, kGold, Coverage(std::min(ring1, ring2), kPixel));
    const std::vector<float> triangle = {1.7f, 1.55f, 2.8f, 1.55f, 2.25f, 2.6f};
    c = Over(c, kCream, Coverage(ConvexPolygonDistance(x, y, triangle), kPixel));
    c = Over(c, kGold, Coverage(CircleDistance(x, y, 2.68f, 2.42f, 0.15f), kPixel));

    // A short line at the foot, right-aligned.
    constexpr float kFootCell = 0.04f;
    const float foot = TextDistance(
        "BOOK", (x - (3.5f - TextWidth("BOOK") * kFootCell)) / kFootCell, (y - 0.45f) / kFootCell);
    c = Over(c, kCream, Coverage(foot * kFootCell, kPixel));

    // Frame.
    const float frame =
        std::abs(RoundedRectDistance(x, y, kWidth / 2, kHeight / 2, kWidth / 2 - 0.12f,
                                     kHeight / 2 - 0.12f, 0.12f)) -
        0.012f;
    return Over(c, kGold, Coverage(frame, kPixel));
  });
  return canvas.ToBitmap(1);
}

Bitmap MakeSpinePicture() {
  constexpr float kLength = 5.0f, kAcross = 0.55f;  // spine units: head to tail, back to front
  constexpr float kPixel = 0.009f;
  Canvas canvas(512, 64);
  canvas.Paint([&](float u, float v, const Rgb&) {
    const float s = u * kLength, t = v * kAcross;
    // Matches the front: navy at the head, teal at the tail.
    Rgb c = Cloth(s, t, 1 - u);
    // Rounded spines catch the light along their middle.
    c = Scale(c, 0.85f + 0.3f * std::sin(v * 3.14159f));

    const float band = std::abs(s - 0.8f) - 0.45f;
    c = Over(c, kCream, Coverage(band, kPixel));
    c = Over(c, kNavy, Coverage(CircleDistance(s, t, 0.8f, kAcross / 2, 0.14f), kPixel));

    const float rules = std::min(std::abs(s - 0.2f), std::abs(s - 4.8f)) - 0.012f;
    c = Over(c, kGold, Coverage(rules, kPixel));

    constexpr float kCell = 0.045f;
    const float titleStart = 1.6f, titleBase = kAcross / 2 - 3.5f * kCell;
    const float title = TextDistance("QUIRELLE", (s - titleStart) / kCell, (t - titleBase) / kCell);
    c = Over(c, kCream, Coverage(title * kCell, kPixel));

    // The front's triangle, lying with its tip towards the front board.
    const std::vector<float> triangle = {4.05f, 0.1f, 4.45f, 0.1f, 4.25f, 0.45f};
    return Over(c, kGold, Coverage(ConvexPolygonDistance(s, t, triangle), kPixel));
  });
  return canvas.ToBitmap(2);
}

Bitmap MakePagesPicture() {
  constexpr int kSize = 256;
  constexpr int kRowsPerLeaf = 2;
  const Rgb paper{0.96f, 0.94f, 0.88f};
  Canvas canvas(kSize, kSize);
  canvas.Paint([&](float u, float v, const Rgb&) {
    const int row = static_cast<int>(v * kSize);
    const int leaf = row / kRowsPerLeaf;
    float light = 0.9f + 0.1f * Hash01(leaf, 0, 3);
    if (row % kRowsPerLeaf == 0) light *= 0.88f;  // the gap between two leaves
    light *= 1 + 0.05f * (FractalNoise(u * 24, static_cast<float>(leaf), 2, 4) - 0.5f);
    // Leaves next to the boards lie a little in shadow.
    light *= 0.9f + 0.1f * Smoothstep(0, 0.08f, std::min(v, 1 - v));
    return Scale(paper, light);
  });
  return canvas.ToBitmap(3);
}

}  // namespace qe::resgen
