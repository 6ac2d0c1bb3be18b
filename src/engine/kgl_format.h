#pragma once
// The KGL model file: little-endian counts and packed records, vertices and triangles first, then
// an optional texture-coordinate section and an optional material section.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

struct TModelVertex {  // 24 bytes in the file
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
};

struct TModelFace {               // 24 bytes
  std::int32_t v[3] = {0, 0, 0};  // 0-based vertex indices
  float nx = 0, ny = 0, nz = 0;
};

struct TFaceTexIndices {  // 12 bytes: one texture-coordinate index per corner
  std::int32_t t[3] = {0, 0, 0};
};

struct TModelTexCoord {  // 16 bytes
  float u = 0, v = 0;
  std::int32_t Reserved1 = 0, Reserved2 = 0;  // kept, never read
};

struct TModelMaterial {  // 264 bytes: length byte, 255 name bytes, face count, texture slot
  std::string PictureName;
  std::int32_t FaceCount = 0;
  std::int32_t TextureSlot = 0;
};

inline constexpr std::size_t kKglVertexSize = 24;
inline constexpr std::size_t kKglFaceSize = 24;
inline constexpr std::size_t kKglFaceTexSize = 12;
inline constexpr std::size_t kKglTexCoordSize = 16;
inline constexpr std::size_t kKglMaterialSize = 264;

struct KglContents {
  std::vector<TModelVertex> Vertices;
  std::vector<TModelFace> Faces;
  bool HasTexCoords = false;
  std::vector<TFaceTexIndices> FaceTexCoords;
  std::vector<TModelTexCoord> TexCoords;
  bool HasMaterials = false;
  std::vector<TModelMaterial> Materials;
};

// No model file is read beyond this; its counts would need more memory than a scene can give.
inline constexpr std::uint64_t kLargestKglFile = std::uint64_t{512} << 20;

// How many bytes the next part of a file holds, from the count the bytes read so far end with:
// section 0 once the 8 bytes of the vertex and triangle counts are read (their records and the
// texture coordinate count that may follow), 1 once that count is read (the texture section and
// the material count that may follow), 2 once the material count is read (the materials).
// 0 when nothing more is to be read, a negative count among them.
std::uint64_t KglSectionBytes(const std::uint8_t* data, std::size_t size, std::size_t section);

// Reads and checks a whole file image. Every count must fit in what the file holds, every index
// must point into its array, and material face counts must add up to the triangle count.
// Returns an empty string on success, otherwise why the file was refused (out is then undefined).
std::string ParseKgl(const std::uint8_t* data, std::size_t size, KglContents& out);

}  // namespace qe
