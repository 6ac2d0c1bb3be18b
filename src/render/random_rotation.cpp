/*
 * Keeps four control points and a parameter T. Advance moves T by 0.003 per call and, each time T
 * passes 1, drops the oldest point and draws a new one. Yaw and Pitch evaluate the curve between
 * Points[1] and Points[2] at T, each angle on its own.
 */
#include "render/random_rotation.h"

#include <cmath>
#include <numbers>

namespace qe {

RotationPoint NewRotationPoint(UniformRandom& random) {
  RotationPoint point;
  point.Yaw = static_cast<float>(30 + random.Below(300));
  point.Pitch = static_cast<float>(10 + random.Below(80));
  return point;
}

float RotationSpline(float t, float p0, float p1, float p2, float p3) {
  const long double x = t;
  const long double a = p0, b = p1, c = p2, d = p3;
  // The bend is 0 at x = 0 and x = 1, so the curve meets p1 and p2 exactly. Evenly spaced points
  // such as 0, 10, 20, 30 zero both bend terms, giving 15 at t = 0.5.
  const long double bend = std::sin(std::numbers::pi_v<long double> * x) / 8;
  const long double s = b + x * (c - b) + bend * ((2 * b - a - c) + x * (a - 3 * b + 3 * c - d));
  return static_cast<float>(s);
}

RandomRotation RandomRotation::Start(UniformRandom& random) {
  RandomRotation rotation;
  for (RotationPoint& point : rotation.Points) point = NewRotationPoint(random);
  return rotation;
}

void RandomRotation::Advance(UniformRandom& random) {
  T = static_cast<float>(T + 0.003L);
  // A loop rather than an if, so T ends in [0, 1] whatever it held.
  while (T > 1) {
    T = static_cast<float>(T - 1.0L);
    Points[0] = Points[1];
    Points[1] = Points[2];
    Points[2] = Points[3];
    Points[3] = NewRotationPoint(random);
  }
}

float RandomRotation::Yaw() const {
  return RotationSpline(T, Points[0].Yaw, Points[1].Yaw, Points[2].Yaw, Points[3].Yaw);
}

float RandomRotation::Pitch() const {
  return RotationSpline(T, Points[0].Pitch, Points[1].Pitch, Points[2].Pitch, Points[3].Pitch);
}

}  // namespace qe
