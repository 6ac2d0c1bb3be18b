#pragma once
// One GL light with its recorded parameters, and the helpers that build its colours and points.

#include <array>

namespace qe {

using TColorRGBA = std::array<float, 4>;
using TVector4f = std::array<float, 4>;

// Each component clamped to 0..1; not-a-number becomes 0.
TColorRGBA ColorRGBA(float r, float g, float b, float a);
// A positional point (x, y, z, 1).
TVector4f PointXYZ(float x, float y, float z);

class TCGLight {
 public:
  // Records the GL defaults; makes no GL call.
  explicit TCGLight(int lightId);

  void Enable();
  void SetDiffuse(const TColorRGBA& rgba);
  void SetPosition(const TVector4f& xyzw);

  int LightId;
  TColorRGBA Ambient{0, 0, 0, 1};
  TColorRGBA Diffuse{1, 1, 1, 1};
  TColorRGBA Specular{1, 1, 1, 1};
  TVector4f Position{0, 0, 1, 0};
  TVector4f SpotDirection{0, 0, -1, 1};
  float SpotExponent = 0;
  float SpotCutoff = 180;
  float ConstantAttenuation = 1;
  float LinearAttenuation = 0;
  float QuadraticAttenuation = 0;
};

}  // namespace qe
