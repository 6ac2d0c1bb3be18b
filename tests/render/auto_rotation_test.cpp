#include "render/auto_rotation.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(AutoRotation, FiftyDegreesPerSecondAtAnyFrameRate) {
  struct Case {
    std::uint32_t frameMs;
    float speed;
    float afterOneSecond;
  };
  const Case cases[] = {
      {1, 1, 50},    {8, 1, 50},   {25, 1, 50},    {125, 1, 50},
      {1000, 1, 50}, {10, 2, 100}, {40, 0.5f, 25}, {20, 0, 0},
  };
  for (const Case& c : cases) {
    const std::uint32_t start = 123456;
    AutoRotation rotation(start);
    float spin = 0;
    for (std::uint32_t t = start + c.frameMs; t <= start + 1000; t += c.frameMs) {
      rotation.EndFrame(spin, c.speed, true, t);
    }
    // The angle is a single-precision sum: a thousand small steps stray by a few 1e-4 degrees.
    EXPECT_NEAR(spin, c.afterOneSecond, 1e-3) << c.frameMs << " ms, speed " << c.speed;
    EXPECT_EQ(rotation.LastFrameTick, start + 1000);
  }
}

TEST(AutoRotation, ResetsToExactlyZeroAt360) {
  struct Case {
    float spin;
    bool turning;
    std::uint32_t elapsed;
    float after;
  };
  const Case cases[] = {
      {359, true, 100, 0},    // would be 364: starts again at 0, not at 4
      {350, true, 200, 0},    // exactly 360
      {340, true, 200, 350},  //
      {360, false, 100, 0},   // reset even when not turning
      {359.5f, false, 100, 359.5f}, {10, false, 5000, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpinAfter(c.spin, 1, c.turning, c.elapsed), c.after) << c.spin;
  }
}

TEST(AutoRotation, TickCounterWrap) {
  AutoRotation rotation(0xFFFFFF00u);
  float spin = 0;
  rotation.EndFrame(spin, 1, true, 0x000000F0u);  // 0x1F0 = 496 ms later
  EXPECT_FLOAT_EQ(spin, 24.8f);
}

TEST(AutoRotation, StoppedRotationStillTracksTheFrameEnd) {
  AutoRotation rotation(0);
  float spin = 5;
  rotation.EndFrame(spin, 1, false, 4000);
  rotation.EndFrame(spin, 1, true, 4020);  // only the last 20 ms count
  EXPECT_FLOAT_EQ(spin, 6);
}

}  // namespace
}  // namespace qe
