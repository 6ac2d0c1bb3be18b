/*
 * Defines seven resampling kernels in single precision and a fixed catalogue that pairs each with
 * its name and its support, the distance beyond which it is zero. FilterCatalogue hands out the
 * whole catalogue in order, and FindFilter looks one entry up by exact name.
 */
#include "textures/filters.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qe {

namespace {

// sin(y) / y with y = x * pi rounded to single precision; the division is single too.
float Sinc(float x) {
  // At 0, sin(y) / y would be 0 / 0, so its limit, 1, is returned.
  if (x == 0.0f) return 1.0f;
  const float y = static_cast<float>(static_cast<double>(x) * std::numbers::pi);
  return std::sin(y) / y;
}

// Each support is where its function reaches zero: Box at 0.5, Triangle and Hermite at 1, Bell at
// 1.5, B-Spline and Mitchell at 2, and Lanczos3 at 3.
constexpr std::array<ResampleFilter, 7> kCatalogue = {{
    {"Box", BoxFilter, 0.5f},
    {"Triangle", TriangleFilter, 1.0f},
    {"Hermite", HermiteFilter, 1.0f},
    {"Bell", BellFilter, 1.5f},
    {"B-Spline", BSplineFilter, 2.0f},
    {"Lanczos3", Lanczos3Filter, 3.0f},
    {"Mitchell", MitchellFilter, 2.0f},
}};

}  // namespace

float BoxFilter(float x) {
  // The interval is half-open, so x = 0.5 weighs 1 and x = -0.5 weighs 0, and no point falls
  // inside two neighbouring boxes.
  return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f;
}

float TriangleFilter(float x) {
  const float a = std::fabs(x);
  return a < 1.0f ? 1.0f - a : 0.0f;
}

float HermiteFilter(float x) {
  const float a = std::fabs(x);
  // Equals 2a³ - 3a² + 1 for a = |x|: 1 at the centre and 0 at a = 1, with zero slope at both
  // ends.
  return a < 1.0f ? (2.0f * a - 3.0f) * (x * x) + 1.0f : 0.0f;
}

float BellFilter(float x) {
  const float a = std::fabs(x);
  if (a < 0.5f) return 0.75f - x * x;
  if (a < 1.5f) {
    const float t = a - 1.5f;
    return 0.5f * (t * t);
  }
  return 0.0f;
}

float BSplineFilter(float x) {
  const float a = std::fabs(x);
  const float x2 = x * x;
  if (a < 1.0f) return 0.5f * (x2 * a) - x2 + 2.0f / 3.0f;
  if (a < 2.0f) {
    const float t = 2.0f - a;
    return (t * t * t) / 6.0f;
  }
  return 0.0f;
}

float Lanczos3Filter(float x) {
  return std::fabs(x) < 3.0f ? Sinc(x) * Sinc(x / 3.0f) : 0.0f;
}

// Mitchell-Netravali with B = C = 1/3.
float MitchellFilter(float x) {
  const float a = std::fabs(x);
  const float x2 = x * x;
  if (a < 1.0f) return (7.0f * (x2 * a) - 12.0f * x2 + 16.0f / 3.0f) / 6.0f;
  if (a < 2.0f) {
    return (-(7.0f / 3.0f) * (x2 * a) + 12.0f * x2 - 20.0f * a + 32.0f / 3.0f) / 6.0f;
  }
  return 0.0f;
}

std::span<const ResampleFilter> FilterCatalogue() {
  return kCatalogue;
}

const ResampleFilter* FindFilter(std::string_view name) {
  for (const ResampleFilter& filter : kCatalogue) {
    if (filter.Name == name) return &filter;
  }
  return nullptr;
}

}  // namespace qe
