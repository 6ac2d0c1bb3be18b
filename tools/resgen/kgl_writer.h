#pragma once
// A triangle mesh laid out as a KGL model file holds it.

#include <cstdint>
#include <string>
#include <vector>

namespace qe::resgen {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct KglVertex {
  Vec3 position;
  Vec3 normal;
};

struct KglFace {
  std::int32_t corners[3] = {0, 0, 0};    // vertex indices
  std::int32_t texCoords[3] = {0, 0, 0};  // indices into TexCoords
  Vec3 normal;
};

struct KglTexCoord {
  float u = 0, v = 0;
};

struct KglMaterial {
  std::string picture;  // file name of the material's picture
  std::int32_t faceCount = 0;
};

struct KglMesh {
  std::vector<KglVertex> vertices;
  std::vector<KglFace> faces;
  std::vector<KglTexCoord> texCoords;
  std::vector<KglMaterial> materials;
  // Without texturing the file ends after the triangles.
  bool textured = true;
};

// The bytes of a KGL file. Throws std::invalid_argument when the mesh cannot be stored as one
// (an index out of range, material runs not covering the triangles, a picture name too long).
std::string EncodeKgl(const KglMesh& mesh);

}  // namespace qe::resgen
