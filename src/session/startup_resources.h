#pragma once
// Loading the default pictures and models into the scene once the main GL context is current,
// with the GL state the program starts from.

#include <cstdint>
#include <span>

namespace qe {

struct Renderer;

inline constexpr int kSelectBufferWords = 516;

// Needs the GL context current. Fills the texture slots of the slot plan (engine/slot_plan.h)
// that do not belong to items, the book's material slots, and every model slot of the plan with
// its display list; sets the light and material start values and hands selectBuffer to the GL
// for picking; the random rotation starts afresh and the previous frame rate is 0.
void LoadStartupResources(Renderer& renderer,
                          std::span<std::uint32_t, kSelectBufferWords> selectBuffer);

}  // namespace qe
