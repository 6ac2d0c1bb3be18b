#pragma once
// Collects triangles material by material, checking that each is wound counter-clockwise as
// seen from the side its normals point to.

#include <string>

#include "kgl_writer.h"

namespace qe::resgen {

struct Corner {
  Vec3 position;
  Vec3 normal;
  float u = 0, v = 0;
};

class MeshBuilder {
 public:
  // Triangles added from now on belong to a new material showing this picture.
  void BeginMaterial(const std::string& picture);

  // Throws std::logic_error when the triangle is degenerate or its winding disagrees with the
  // corner normals, so a mistake in a model shows up when the generator runs.
  void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
  // a, b, c, d counter-clockwise; split along a-c.
  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

  const KglMesh& Mesh() const { return mesh_; }

 private:
  std::int32_t AddCorner(const Corner& corner);

  KglMesh mesh_;
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(float s, const Vec3& a);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
Vec3 Normalized(const Vec3& a);

}  // namespace qe::resgen
