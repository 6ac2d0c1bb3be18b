#pragma once
// What a drawing call really emits, seen through GL feedback mode.

#include <GL/gl.h>

#include <array>
#include <functional>
#include <vector>

namespace qe::test {

using FeedbackPolygon = std::vector<std::array<float, 3>>;  // window x, y (from the bottom) and depth

// Runs draw in feedback mode and returns every polygon that reached the rasteriser.
std::vector<FeedbackPolygon> CaptureFeedback(const std::function<void()>& draw);

}  // namespace qe::test
