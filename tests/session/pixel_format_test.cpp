#include "session/pixel_format.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(PixelFormat, TheConfigurationsDepthsBecomeMinimums) {
  struct Case {
    PixelConfig config;
    PixelFormatRequest request;
  };
  const Case cases[] = {
      // The shipped configuration: 32-bit pixels hold 8 bits of each colour.
      {{32, 24, 64, 8}, {8, 24, 8, 16}},
      // Without quirelle.cfg.
      {{16, 16, 8, 1}, {5, 16, 1, 2}},
      {{24, 32, 0, 0}, {8, 32, 0, 0}},
      // The low bits of a value above 255 (300 gives 44).
      {{44, 44, 44, 44}, {8, 44, 44, 11}},
  };
  for (const Case& c : cases) {
    const PixelFormatRequest r = RequestFromConfig(c.config);
    EXPECT_EQ(r, c.request) << int(c.config.ColorBits) << " " << r.ChannelBits << " " << r.DepthBits
                            << " " << r.StencilBits << " " << r.AccumChannelBits;
  }
}

TEST(PixelFormat, FallsBackByAccumulationThenStencilThenDepth) {
  const std::vector<PixelFormatRequest> shipped = PixelFormatFallbacks({32, 32, 64, 8});
  const std::vector<PixelFormatRequest> expected = {
      {8, 32, 8, 16}, {8, 32, 8, 0}, {8, 32, 0, 0}, {8, 24, 0, 0}, {8, 16, 0, 0}, {0, 0, 0, 0},
  };
  EXPECT_EQ(shipped, expected);

  // Nothing is asked twice: no accumulation or stencil to drop, no depth to lower.
  const std::vector<PixelFormatRequest> plain = PixelFormatFallbacks({24, 16, 0, 0});
  EXPECT_EQ(plain, (std::vector<PixelFormatRequest>{{8, 16, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_EQ(PixelFormatFallbacks({0, 0, 0, 0}), (std::vector<PixelFormatRequest>{{}}));
}

}  // namespace
}  // namespace qe
