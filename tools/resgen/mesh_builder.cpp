/*
 * Provides vector helpers and MeshBuilder. The builder gives each triangle three new vertices of
 * its own, with matching texture coordinates. It takes the face normal from the winding, throws
 * for degenerate or mis-wound triangles, and counts each triangle against the most recently begun
 * material.
 */
#include "mesh_builder.h"

#include <cmath>
#include <stdexcept>

namespace qe::resgen {

Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(float s, const Vec3& a) {
  return {s * a.x, s * a.y, s * a.z};
}
float Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Normalized(const Vec3& a) {
  const float length = std::sqrt(Dot(a, a));
  // Because of this check, AddCorner also rejects a corner whose normal is zero.
  if (length == 0) throw std::logic_error("zero-length vector");
  return (1.0f / length) * a;
}

void MeshBuilder::BeginMaterial(const std::string& picture) {
  mesh_.materials.push_back({picture, 0});
}

// Vertices and texture coordinates grow together, so the returned index is valid in both arrays;
// AddTriangle depends on this.
std::int32_t MeshBuilder::AddCorner(const Corner& corner) {
  mesh_.vertices.push_back({corner.position, Normalized(corner.normal)});
  mesh_.texCoords.push_back({corner.u, corner.v});
  return static_cast<std::int32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
  if (mesh_.materials.empty()) throw std::logic_error("triangle before any material");
  const Vec3 cross = Cross(b.position - a.position, c.position - a.position);
  // The squared cross length must reach 1e-14, so a triangle's area must be at least about 5e-8.
  if (Dot(cross, cross) < 1e-14f) throw std::logic_error("degenerate triangle");
  const Vec3 faceNormal = Normalized(cross);
  // A dot product of more than 0.1 keeps each corner normal within about 84 degrees of the face
  // normal.
  for (const Corner* corner : {&a, &b, &c}) {
    // Smooth normals may lean away from the face normal, but never past a right angle.
    if (Dot(faceNormal, Normalized(corner->normal)) <= 0.1f) {
      throw std::logic_error("triangle wound against its normals");
    }
  }
  KglFace face;
  face.corners[0] = AddCorner(a);
  face.corners[1] = AddCorner(b);
  face.corners[2] = AddCorner(c);
  for (int i = 0; i < 3; ++i) face.texCoords[i] = face.corners[i];
  face.normal = faceNormal;
  mesh_.faces.push_back(face);
  // Only the last material is counted, so each material's triangles form one consecutive run.
  ++mesh_.materials.back().faceCount;
}

void MeshBuilder::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // Both triangles share the diagonal a–c and keep the a, b, c, d order, so a counter-clockwise
  // quad gives two counter-clockwise triangles.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace qe::resgen
