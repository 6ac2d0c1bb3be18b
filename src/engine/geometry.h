#pragma once
// Small vector helpers on three float components, used by the embossed quad.

namespace qe {

struct TVector3f {
  float x = 0;
  float y = 0;
  float z = 0;
};

void VectorSub(const TVector3f& a, const TVector3f& b, TVector3f& out);
void VectorScale(TVector3f& v, float sx, float sy, float sz);
float VectorLength(const TVector3f& v);
// A zero-length vector is left as it is.
void VectorNormalize(TVector3f& v);

}  // namespace qe
