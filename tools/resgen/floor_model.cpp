/*
 * Builds a flat, untextured disc as a fan of triangles around the origin, then drops the texture
 * coordinates and the one material so the file stops after the triangles.
 */
#include "floor_model.h"

#include <cmath>
#include <numbers>

#include "mesh_builder.h"

namespace qe::resgen {

KglMesh BuildFloorDisc(float radius, int segments) {
  MeshBuilder builder;
  // A material has to exist before AddTriangle accepts a triangle, even though it is removed
  // below.
  builder.BeginMaterial("");
  const Vec3 up{0, 0, -1};
  auto rim = [&](int i) {
    const double angle = 2 * std::numbers::pi * i / segments;
    return Corner{{radius * static_cast<float>(std::cos(angle)),
                   radius * static_cast<float>(std::sin(angle)), 0},
                  up};
  };
  const Corner centre{{0, 0, 0}, up};
  // Angles grow counter-clockwise seen from +z, so each fan triangle is listed backwards.
  for (int i = 0; i < segments; ++i) builder.AddTriangle(centre, rim(i + 1), rim(i));

  KglMesh mesh = builder.Mesh();
  mesh.textured = false;
  mesh.texCoords.clear();
  mesh.materials.clear();
  return mesh;
}

}  // namespace qe::resgen
