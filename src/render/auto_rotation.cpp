/*
 * Advances the spin angle by elapsed time; EndFrame passes SpinAfter the unsigned tick difference,
 * then records now.
 */
#include "render/auto_rotation.h"

namespace qe {

float SpinAfter(float spin, float spinSpeed, bool turning, std::uint32_t elapsedMs) {
  if (turning) {
    // For example, 40 ms at speed 1.5 turns 3 degrees.
    spin = static_cast<float>(spin + static_cast<long double>(elapsedMs) * spinSpeed / 20);
  }
  if (spin >= 360) spin = 0;
  return spin;
}

void AutoRotation::EndFrame(float& spin, float spinSpeed, bool turning, std::uint32_t now) {
  spin = SpinAfter(spin, spinSpeed, turning, now - LastFrameTick);
  LastFrameTick = now;
}

}  // namespace qe
