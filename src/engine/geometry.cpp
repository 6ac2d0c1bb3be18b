/*
 * Component-wise float vector arithmetic: difference, per-axis scaling, Euclidean length and
 * in-place normalising, which returns early on a zero length instead of dividing by it.
 */
#include "engine/geometry.h"

#include <cmath>

namespace qe {

void VectorSub(const TVector3f& a, const TVector3f& b, TVector3f& out) {
  out = {a.x - b.x, a.y - b.y, a.z - b.z};
}

void VectorScale(TVector3f& v, float sx, float sy, float sz) {
  v.x *= sx;
  v.y *= sy;
  v.z *= sz;
}

float VectorLength(const TVector3f& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void VectorNormalize(TVector3f& v) {
  const float length = VectorLength(v);
  if (length == 0) return;
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

}  // namespace qe
