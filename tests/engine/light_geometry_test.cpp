/*
 * Checks the value helpers the lighting code builds on: clamping colour components to [0, 1],
 * homogeneous points with w = 1, the starting state of a TCGLight, and the 3-vector subtract,
 * length, normalize and scale helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "engine/light.h"

namespace qe {
namespace {

TEST(ColorRGBA, ClampsEachComponentAndTurnsNotANumberIntoZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float in[4];
    TColorRGBA out;
  };
  const Case cases[] = {
      {{0.25f, 0, 1, 0.5f}, {0.25f, 0, 1, 0.5f}},
      {{1.5f, -0.1f, 2, -3}, {1, 0, 1, 0}},
      {{nan, 0.5f, nan, nan}, {0, 0.5f, 0, 0}},
      {{inf, -inf, 1, 1}, {1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // The cases show NaN becoming 0, and plus or minus infinity clamping to 1 and 0 like any other
    // out-of-range value.
    EXPECT_EQ(ColorRGBA(c.in[0], c.in[1], c.in[2], c.in[3]), c.out);
  }
  EXPECT_EQ(PointXYZ(1, -2, 3.5f), (TVector4f{1, -2, 3.5f, 1}));
}

TEST(TCGLight, StartsWithTheGLDefaults) {
  const TCGLight light(0x4001);
  EXPECT_EQ(light.LightId, 0x4001);
  EXPECT_EQ(light.Ambient, (TColorRGBA{0, 0, 0, 1}));
  EXPECT_EQ(light.Diffuse, (TColorRGBA{1, 1, 1, 1}));
  EXPECT_EQ(light.Specular, (TColorRGBA{1, 1, 1, 1}));
  EXPECT_EQ(light.Position, (TVector4f{0, 0, 1, 0}));
  EXPECT_EQ(light.SpotDirection, (TVector4f{0, 0, -1, 1}));
  EXPECT_EQ(light.SpotCutoff, 180);
  EXPECT_EQ(light.ConstantAttenuation, 1);
}

TEST(VectorHelpers, SubtractScaleAndNormalize) {
  TVector3f v;
  // (4, 6, 3) minus (1, 2, 3) is (3, 4, 0), a 3-4-5 triangle, so the length is exactly 5 and
  // normalizing gives (0.6, 0.8, 0).
  VectorSub({4, 6, 3}, {1, 2, 3}, v);
  EXPECT_EQ(VectorLength(v), 5);
  VectorNormalize(v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
  EXPECT_EQ(v.z, 0);
  // Each axis has its own factor: 0.6 × 2 = 1.2 and 0.8 × −1 = −0.8.
  VectorScale(v, 2, -1, 7);
  EXPECT_FLOAT_EQ(v.x, 1.2f);
  EXPECT_FLOAT_EQ(v.y, -0.8f);

  TVector3f zero{0, 0, 0};
  // A zero vector has no direction; normalizing must leave it at zero rather than divide by its
  // zero length.
  VectorNormalize(zero);
  EXPECT_FALSE(std::isnan(zero.x));
  EXPECT_EQ(zero.x, 0);
  EXPECT_EQ(zero.y, 0);
  EXPECT_EQ(zero.z, 0);
}

}  // namespace
}  // namespace qe
