#pragma once
// The automatic rotation: the object turns about its vertical axis by elapsed time, not by
// frame count, so it turns at the same speed on every machine.

#include <cstdint>

namespace qe {

// Spin after a frame that took elapsedMs: with turning on it advances by elapsedMs * spinSpeed /
// 20 degrees (50 degrees per second at speed 1). At 360 or more it starts again at exactly 0.
float SpinAfter(float spin, float spinSpeed, bool turning, std::uint32_t elapsedMs);

struct AutoRotation {
  std::uint32_t LastFrameTick = 0;  // end of the previous frame

  explicit AutoRotation(std::uint32_t startTick = 0) : LastFrameTick(startTick) {}

  // Ends a frame at tick now: turns spin by the time since the previous frame's end. Ticks wrap
  // like a 32-bit counter, so the difference stays right across the wrap.
  void EndFrame(float& spin, float spinSpeed, bool turning, std::uint32_t now);
};

}  // namespace qe
