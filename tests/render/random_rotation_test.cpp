/*
 * Tests the camera's random rotation path: a spline through four control points, random
 * whole-degree control points, the move to the next segment as the spline parameter passes 1, and
 * repeatability from a seed. RandomRotation keeps Points and T. Start fills the points from a
 * UniformRandom, and each Advance(random) moves T on. Past 1, Advance drops the first point and
 * the others move down one place, so Yaw() and Pitch() continue from the same shared point.
 */
#include "render/random_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qe {
namespace {

TEST(RotationSpline, PassesThroughInnerPointsAndBendsBetween) {
  struct Case {
    float p0, p1, p2, p3;
    float atHalf;  // p1 + (p2 - p1) / 2 + ((2 p1 - p0 - p2) + (p0 - 3 p1 + 3 p2 - p3) / 2) / 8
  };
  // Second case worked through: p1 = p2 = 0 and p0 = p3 = 100 give 0 + 0 + ((0 - 100 - 0) + (100 -
  // 0 + 0 - 100) / 2) / 8 = -100 / 8 = -12.5.
  const Case cases[] = {
      {0, 100, 200, 300, 150},   // evenly spaced: a straight line
      {100, 0, 0, 100, -12.5f},  // pulled towards the outer points
      {30, 329, 30, 329, 179.5f + (598 + (-598 - 598) / 2.0f) / 8},
      {50, 89, 10, 60, 49.5f + ((178 - 50 - 10) + (50 - 267 + 30 - 60) / 2.0f) / 8},
  };
  for (const Case& c : cases) {
    // The spline meets p1 exactly at t = 0 but only comes near p2 at t = 1, so one end is checked
    // with EXPECT_EQ and the other with a tolerance.
    EXPECT_EQ(RotationSpline(0, c.p0, c.p1, c.p2, c.p3), c.p1);
    // sin(pi) is not exactly 0 even in extended precision.
    EXPECT_NEAR(RotationSpline(1, c.p0, c.p1, c.p2, c.p3), c.p2, 1e-4);
    EXPECT_FLOAT_EQ(RotationSpline(0.5f, c.p0, c.p1, c.p2, c.p3), c.atHalf);
  }
}

TEST(RandomRotation, NewPointsAreWholeDegreesInRange) {
  UniformRandom random(3);
  float minYaw = 1000, maxYaw = -1, minPitch = 1000, maxPitch = -1;
  // 20000 draws are enough for every extreme to turn up, so the seen minimum and maximum show the
  // full ranges: yaw 30 to 329, pitch 10 to 89.
  for (int i = 0; i < 20000; ++i) {
    const RotationPoint p = NewRotationPoint(random);
    // Equal to its own floor means a whole number of degrees.
    ASSERT_EQ(p.Yaw, std::floor(p.Yaw));
    ASSERT_EQ(p.Pitch, std::floor(p.Pitch));
    minYaw = std::min(minYaw, p.Yaw);
    maxYaw = std::max(maxYaw, p.Yaw);
    minPitch = std::min(minPitch, p.Pitch);
    maxPitch = std::max(maxPitch, p.Pitch);
  }
  EXPECT_EQ(minYaw, 30);
  EXPECT_EQ(maxYaw, 329);
  EXPECT_EQ(minPitch, 10);
  EXPECT_EQ(maxPitch, 89);
}

TEST(RandomRotation, ShiftsToTheNextSegmentAfter334Frames) {
  UniformRandom random(11);
  RandomRotation r = RandomRotation::Start(random);
  const auto start = r.Points;
  EXPECT_EQ(r.T, 0);
  EXPECT_EQ(r.Yaw(), start[1].Yaw);
  EXPECT_EQ(r.Pitch(), start[1].Pitch);

  // After 333 Advances T is just under 1, and the 334th carries it past 1. One segment therefore
  // lasts 334 frames.
  for (int frame = 1; frame <= 333; ++frame) r.Advance(random);
  EXPECT_GT(r.T, 0.99f);
  EXPECT_EQ(r.Points[3].Yaw, start[3].Yaw);
  const float yawBefore = r.Yaw();
  const float pitchBefore = r.Pitch();

  r.Advance(random);  // frame 334 passes t = 1
  EXPECT_LT(r.T, 0.01f);
  EXPECT_GT(r.T, 0);
  // After the move, the old points 1 to 3 sit at 0 to 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.Points[i].Yaw, start[i + 1].Yaw) << i;
    EXPECT_EQ(r.Points[i].Pitch, start[i + 1].Pitch) << i;
  }
  // The camera does not jump at the seam: both sides lie next to the shared point.
  EXPECT_NEAR(yawBefore, start[2].Yaw, 3);
  // Within 3 degrees on both sides of the seam, so there is no visible jump.
  EXPECT_NEAR(r.Yaw(), start[2].Yaw, 3);
  EXPECT_NEAR(pitchBefore, start[2].Pitch, 3);
  EXPECT_NEAR(r.Pitch(), start[2].Pitch, 3);
}

TEST(RandomRotation, SameSeedSamePath) {
  auto path = [](std::uint32_t seed) {
    UniformRandom random(seed);
    RandomRotation r = RandomRotation::Start(random);
    std::vector<float> angles;
    // 2000 frames cross five segment moves, so points drawn during Advance are compared as well as
    // the starting ones.
    for (int frame = 0; frame < 2000; ++frame) {
      r.Advance(random);
      angles.push_back(r.Yaw());
      angles.push_back(r.Pitch());
    }
    return angles;
  };
  EXPECT_EQ(path(5), path(5));
  EXPECT_NE(path(5), path(6));
}

}  // namespace
}  // namespace qe
