#pragma once
// Loading the default pictures and models into the scene once the main GL context is current,
// with the GL state the program starts from.

#include <cstdint>
#include <functional>
#include <span>

namespace qe {

struct Program;
class tGLScene;

inline constexpr int kSelectBufferWords = 516;

// Start-up work that belongs to other parts of the program, run at its place in the sequence.
struct StartupHooks {
  std::function<void()> ResetRandomRotation;  // position 0, fresh control points
  std::function<void()> ResetFrameRate;       // previous frame rate 0
};

// Needs the GL context current. Fills the texture slots of the slot plan (engine/slot_plan.h)
// that do not belong to items, the book's material slots, and every model slot of the plan with
// its display list; sets the light and material start values and hands selectBuffer to the GL
// for picking.
void LoadStartupResources(Program& program, tGLScene& scene,
                          std::span<std::uint32_t, kSelectBufferWords> selectBuffer,
                          const StartupHooks& hooks = {});

}  // namespace qe
