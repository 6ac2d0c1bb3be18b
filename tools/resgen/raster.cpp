/*
 * Provides colour helpers, 2D signed distances (negative inside a shape) and Canvas. Canvas keeps
 * float RGB pixels, calls a painter once for each pixel centre's u, v, and converts to 8 bits with
 * hash-based dither. Coverage turns a distance into antialiased alpha, and the pictures blend with
 * it through Mix.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace qe::resgen {

Rgb Mix(const Rgb& a, const Rgb& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& a, float s) {
  return {a.r * s, a.g * s, a.b * s};
}

float Clamp01(float x) {
  return std::clamp(x, 0.0f, 1.0f);
}

float Smoothstep(float edge0, float edge1, float x) {
  // t is x's clamped position between the edges, then eased; a quarter of the way gives 0.15625.
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

float Coverage(float distance, float pixelSize) {
  return Clamp01(0.5f - distance / pixelSize);
}

float RoundedRectDistance(float x, float y, float centreX, float centreY, float halfWidth,
                          float halfHeight, float radius) {
  // q measures past the rectangle shrunk by the radius. Outside it counts as the Euclidean
  // distance to that core; inside it is the larger negative axis gap. Subtracting the radius
  // rounds the corners.
  const float qx = std::abs(x - centreX) - (halfWidth - radius);
  const float qy = std::abs(y - centreY) - (halfHeight - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CircleDistance(float x, float y, float centreX, float centreY, float radius) {
  return std::hypot(x - centreX, y - centreY) - radius;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // t projects the point onto the segment and is clamped, so points beyond an end measure to that
  // end. The result is never negative.
  const float t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// The largest signed distance to the edge lines. Vertices must run counter-clockwise, or the sign
// flips. Outside, near a vertex, the result is the larger line distance.
float ConvexPolygonDistance(float x, float y, const std::vector<float>& xy) {
  const std::size_t n = xy.size() / 2;
  float distance = -1e9f;
  for (std::size_t i = 0; i < n; ++i) {
    const float ax = xy[2 * i], ay = xy[2 * i + 1];
    const float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
    // Outward normal of a counter-clockwise edge points to its right.
    const float nx = by - ay, ny = ax - bx;
    const float length = std::hypot(nx, ny);
    distance = std::max(distance, ((x - ax) * nx + (y - ay) * ny) / length);
  }
  return distance;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Paint(const std::function<Rgb(float u, float v, const Rgb& current)>& paint) {
  for (int y = 0; y < height_; ++y) {
    // Rows run from the top, so v is near 1 on row 0. The half-pixel offset samples the centre:
    // row 0 of 64 gives about 0.992.
    const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height_);
    for (int x = 0; x < width_; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width_);
      // The painter receives the pixel's current value, so it can build on an earlier pass.
      Rgb& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
      pixel = paint(u, v, pixel);
    }
  }
}

Bitmap Canvas::ToBitmap(std::uint32_t ditherSeed) const {
  Bitmap bitmap(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < width_; ++x) {
      const Rgb& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      // Dither in [-0.5, 0.5) before rounding breaks up banding; the same seed always gives the
      // same bytes.
      const float dither = Hash01(x, y, ditherSeed) - 0.5f;
      const float channels[3] = {p.r, p.g, p.b};
      for (int c = 0; c < 3; ++c) {
        const float value = std::round(Clamp01(channels[c]) * 255 + dither);
        // The second clamp catches values that dither has pushed out of range: 0 with a dither of
        // -0.5 rounds to -1, which becomes 0.
        row[3 * x + c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
      }
    }
  }
  return bitmap;
}

}  // namespace qe::resgen
