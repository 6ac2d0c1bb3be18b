#pragma once
// Loading the default pictures and models into the scene once the main GL context is current,
// with the GL state the program starts from.

#include <cstdint>
#include <span>

namespace qe {

struct Renderer;

inline constexpr int kSelectBufferWords = 516;

// Needs the GL context current. Fills texture slots 1, 12, 13, 14, 15, 16, 18 and the book's
// material slots, model slots 0, 2, 3, 4, 5, 7, 8 with display lists 1 to 5, 7 and 8, sets the
// light and material start values and hands selectBuffer to the GL for picking;
// the random rotation starts afresh and the previous frame rate is 0.
void LoadStartupResources(Renderer& renderer,
                          std::span<std::uint32_t, kSelectBufferWords> selectBuffer);

}  // namespace qe
