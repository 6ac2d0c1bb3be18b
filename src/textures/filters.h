#pragma once
// Reconstruction filters for the resampler: each maps a distance in source pixels to a weight,
// in single precision, and is zero beyond its support.

#include <span>
#include <string_view>

namespace qe {

using FilterFunction = float (*)(float x);

float BoxFilter(float x);
float TriangleFilter(float x);
float HermiteFilter(float x);
float BellFilter(float x);
float BSplineFilter(float x);
float Lanczos3Filter(float x);
float MitchellFilter(float x);

struct ResampleFilter {
  std::string_view Name;
  FilterFunction Function;
  float Support;
};

// The seven filters in catalogue order: Box, Triangle, Hermite, Bell, B-Spline, Lanczos3, Mitchell.
std::span<const ResampleFilter> FilterCatalogue();

// The catalogue entry with this exact name, or nullptr.
const ResampleFilter* FindFilter(std::string_view name);

}  // namespace qe
