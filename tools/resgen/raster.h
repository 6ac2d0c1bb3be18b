#pragma once
// Floating-point drawing surface for the generated pictures, with the distance-field shapes
// they are made of. Coordinates: u to the right and v upwards, both 0..1 over the picture.

#include <cstdint>
#include <functional>
#include <vector>

#include "codecs/bitmap.h"

namespace qe::resgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, float t);
Rgb Scale(const Rgb& a, float s);
float Clamp01(float x);
float Smoothstep(float edge0, float edge1, float x);

// How much of a pixel of the given size a shape covers, from the signed distance of the
// pixel's centre to its outline (negative inside).
float Coverage(float distance, float pixelSize);

// Signed distances (negative inside).
float RoundedRectDistance(float x, float y, float centreX, float centreY, float halfWidth,
                          float halfHeight, float radius);
float CircleDistance(float x, float y, float centreX, float centreY, float radius);
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by);
// A convex polygon with corners listed counter-clockwise; exact inside, close enough outside.
float ConvexPolygonDistance(float x, float y, const std::vector<float>& xy);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Calls paint for every pixel with its centre in (u, v) and stores the colour it returns.
  void Paint(const std::function<Rgb(float u, float v, const Rgb& current)>& paint);

  // Quantises to 8 bits with a faint fixed dither, so smooth gradients do not band.
  Bitmap ToBitmap(std::uint32_t ditherSeed) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;  // top row first
};

}  // namespace qe::resgen
