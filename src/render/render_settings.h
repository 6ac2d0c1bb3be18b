#pragma once
// The rendering settings of the Main Control window's hidden settings page, with the defaults
// its controls start with. Not stored in covers.

#include <string>

namespace qe {

struct RenderSettings {
  int AlphaLevel = 100;  // "Alpha-blending level" 1 ... 100; alpha = AlphaLevel / 100
  bool CullFace = false;
  int BlendSource = 6;       // 1 ... 9
  int BlendDestination = 6;  // 1 ... 8
  bool SwapFrontAndBack = false;
  bool Light = true;
  bool TwoSidedLight = true;
  int Ambient = 60;  // 0 ... 100
  int Diffuse = 100;
  int Specular = 0;
  int Shininess = 128;  // 0 ... 128
  int PolygonMode = 0;  // "How to draw elements..." item 0 ... 6
  std::string NearText = "1";
  std::string FarText = "1000";
  int FieldOfView = 40;  // 10 ... 170
  int ZoomBar = 71;      // 1 ... 200; Zoom = (ZoomBar / 100)^2
  bool Rotation = true;
  bool RandomRotation = false;
  bool StencilFloor = false;  // "Stencil Reflection fix"
  bool FloorV2 = false;       // "Floor v.2"
};

}  // namespace qe
