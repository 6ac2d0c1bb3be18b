/*
 * Turns a KglMesh into the bytes of a KGL file. Check runs first and throws before anything is
 * written. EncodeKgl then writes counts, vertices and triangles; only a textured mesh goes on to
 * texture indices, coordinates and material records. Every number is written as four bytes, lowest
 * byte first.
 */
#include "kgl_writer.h"

#include <cstring>
#include <stdexcept>

namespace qe::resgen {

namespace {

// The name sits after a one-byte length and must end before offset 256, where the counts start; 1
// + 255 bytes fill that space exactly.
constexpr std::size_t kPictureNameCapacity = 255;

// The byte order does not depend on the host; for example 258 is written as 02 01 00 00.
void PutInt(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(bits >> shift));
}

// The float's bit pattern is copied unchanged and written as an ordinary integer.
void PutFloat(std::string& out, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutInt(out, static_cast<std::int32_t>(bits));
}

void PutVec(std::string& out, const Vec3& v) {
  PutFloat(out, v.x);
  PutFloat(out, v.y);
  PutFloat(out, v.z);
}

// Negative indices fail here as well as those at or past the count.
void CheckIndex(std::int32_t index, std::size_t count, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw std::invalid_argument(std::string(what) + " index out of range");
  }
}

// Material face counts must add up to the triangle count exactly; for example 10 and 4 for 14
// triangles.
void Check(const KglMesh& mesh) {
  for (const KglFace& face : mesh.faces) {
    for (int c = 0; c < 3; ++c) {
      CheckIndex(face.corners[c], mesh.vertices.size(), "vertex");
      if (mesh.textured) CheckIndex(face.texCoords[c], mesh.texCoords.size(), "texture coordinate");
    }
  }
  // An untextured mesh has no material section, so its materials are not checked.
  if (!mesh.textured) return;
  std::size_t covered = 0;
  for (const KglMaterial& material : mesh.materials) {
    if (material.picture.size() > kPictureNameCapacity) {
      throw std::invalid_argument("picture name too long: " + material.picture);
    }
    if (material.faceCount < 0) throw std::invalid_argument("negative material face count");
    covered += static_cast<std::size_t>(material.faceCount);
  }
  if (covered != mesh.faces.size()) {
    throw std::invalid_argument("material face counts do not add up to the triangle count");
  }
}

}  // namespace

std::string EncodeKgl(const KglMesh& mesh) {
  Check(mesh);
  std::string out;
  PutInt(out, static_cast<std::int32_t>(mesh.vertices.size()));
  PutInt(out, static_cast<std::int32_t>(mesh.faces.size()));
  for (const KglVertex& vertex : mesh.vertices) {
    PutVec(out, vertex.position);
    PutVec(out, vertex.normal);
  }
  for (const KglFace& face : mesh.faces) {
    for (std::int32_t corner : face.corners) PutInt(out, corner);
    PutVec(out, face.normal);
  }
  // An untextured mesh ends after the triangles, as the header says.
  if (!mesh.textured) return out;

  // After the count come three texture indices for each triangle, in triangle order, and then the
  // coordinates.
  PutInt(out, static_cast<std::int32_t>(mesh.texCoords.size()));
  for (const KglFace& face : mesh.faces) {
    for (std::int32_t index : face.texCoords) PutInt(out, index);
  }
  for (const KglTexCoord& tc : mesh.texCoords) {
    PutFloat(out, tc.u);
    PutFloat(out, tc.v);
    PutInt(out, 0);  // two words the reader keeps but never uses
    PutInt(out, 0);
  }
  PutInt(out, static_cast<std::int32_t>(mesh.materials.size()));
  for (const KglMaterial& material : mesh.materials) {
    // Each record is 264 bytes: a length byte, the name padded with zeros up to offset 256, and
    // then two 32-bit words.
    std::string record(264, '\0');
    record[0] = static_cast<char>(material.picture.size());
    material.picture.copy(record.data() + 1, material.picture.size());
    std::string counts;
    PutInt(counts, material.faceCount);
    PutInt(counts, 0);  // texture slot: assigned by the program when it loads the picture
    // counts is always 8 bytes, so the record stays 264 bytes long.
    record.replace(256, 8, counts);
    out += record;
  }
  return out;
}

}  // namespace qe::resgen
