#pragma once
// The random rotation: the camera wanders along a smooth curve through random viewpoints, one
// segment between the inner two of four control points every 1 / 0.003 frames.

#include <array>

#include "render/rng.h"

namespace qe {

struct RotationPoint {
  float Yaw = 0;    // degrees, 30 ... 329
  float Pitch = 0;  // degrees, 10 ... 89
};

// A fresh control point: yaw 30 + 0 ... 299, pitch 10 + 0 ... 79, whole degrees.
RotationPoint NewRotationPoint(UniformRandom& random);

// The curve through p1 (t = 0) and p2 (t = 1), bent by its neighbours p0 and p3.
float RotationSpline(float t, float p0, float p1, float p2, float p3);

struct RandomRotation {
  float T = 0;  // position between Points[1] and Points[2]
  std::array<RotationPoint, 4> Points{};

  // Four fresh control points, t at 0.
  static RandomRotation Start(UniformRandom& random);

  // One frame's step along the curve; passing a control point brings in a new one.
  void Advance(UniformRandom& random);

  float Yaw() const;
  float Pitch() const;
};

}  // namespace qe
