#pragma once
// Writes KGL files for tests: the counts can be overridden and the bytes cut, to make every kind
// of malformed file.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/kgl_format.h"

namespace qe::test {

struct KglFixture {
  std::vector<TModelVertex> vertices;
  std::vector<TModelFace> faces;
  bool withTexCoords = false;
  std::vector<TFaceTexIndices> faceTexCoords;
  std::vector<TModelTexCoord> texCoords;
  bool withMaterials = false;
  std::vector<TModelMaterial> materials;
  // Counts written instead of the real ones.
  std::optional<std::int32_t> vertexCount, faceCount, texCoordCount, materialCount;

  std::string Bytes() const {
    std::string out;
    Int(out, vertexCount.value_or(static_cast<std::int32_t>(vertices.size())));
    Int(out, faceCount.value_or(static_cast<std::int32_t>(faces.size())));
    for (const TModelVertex& v : vertices) {
      for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz}) Float(out, f);
    }
    for (const TModelFace& f : faces) {
      for (std::int32_t i : f.v) Int(out, i);
      for (float n : {f.nx, f.ny, f.nz}) Float(out, n);
    }
    if (withTexCoords) {
      Int(out, texCoordCount.value_or(static_cast<std::int32_t>(texCoords.size())));
      for (const TFaceTexIndices& f : faceTexCoords) {
        for (std::int32_t i : f.t) Int(out, i);
      }
      for (const TModelTexCoord& t : texCoords) {
        Float(out, t.u);
        Float(out, t.v);
        Int(out, t.Reserved1);
        Int(out, t.Reserved2);
      }
    }
    if (withMaterials) {
      Int(out, materialCount.value_or(static_cast<std::int32_t>(materials.size())));
      for (const TModelMaterial& m : materials) {
        std::string name(256, '\0');
        name[0] = static_cast<char>(m.PictureName.size());
        name.replace(1, m.PictureName.size(), m.PictureName);
        out += name;
        Int(out, m.FaceCount);
        Int(out, m.TextureSlot);
      }
    }
    return out;
  }

  static void Int(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
  }
  static void Float(std::string& out, float f) {
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Int(out, bits);
  }
};

// Triangle t has its own three vertices (t, 1, -t), (t + 0.5, 1, -t), (t, 3, -t), with vertex
// normals (0, 0, 1), (0, 1, 0), (1, 0, 0). With texture coordinates, triangle t's corners
// use coordinates (t / 100, c / 10) for corner c. Materials, when given, cover the runs of
// materialRuns in order.
inline KglFixture Strip(int triangles, bool withTexCoords = false,
                        const std::vector<int>& materialRuns = {}) {
  KglFixture k;
  for (int t = 0; t < triangles; ++t) {
    for (int c = 0; c < 3; ++c) {
      const float n[3][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
      k.vertices.push_back({t + (c == 1 ? 0.5f : 0.0f), c == 2 ? 3.0f : 1.0f,
                            -static_cast<float>(t), n[c][0], n[c][1], n[c][2]});
    }
    k.faces.push_back({{3 * t, 3 * t + 1, 3 * t + 2}, 0, 0, 1});
  }
  if (withTexCoords) {
    k.withTexCoords = true;
    for (int t = 0; t < triangles; ++t) {
      k.faceTexCoords.push_back({{3 * t, 3 * t + 1, 3 * t + 2}});
      for (int c = 0; c < 3; ++c) k.texCoords.push_back({t / 100.0f, c / 10.0f, 7, 9});
    }
  }
  if (!materialRuns.empty()) {
    k.withMaterials = true;
    for (std::size_t m = 0; m < materialRuns.size(); ++m) {
      k.materials.push_back({"pictures\\m" + std::to_string(m) + ".jpg", materialRuns[m], 77});
    }
  }
  return k;
}

}  // namespace qe::test
