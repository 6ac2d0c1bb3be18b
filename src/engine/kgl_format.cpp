/*
 * Parses a binary model layout held in memory into KglContents. Counts and values are
 * little-endian 32-bit. A vertex and triangle part comes first, then an optional
 * texture-coordinate part and an optional material part. Every count is checked against the bytes
 * left before its records are read, so Reader itself does no bounds checks. ParseKgl returns an
 * empty string on success and a message naming the problem otherwise.
 */
#include "engine/kgl_format.h"

#include <cstring>

namespace qe {

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Remaining() const { return size_ - at_; }
  bool AtEnd() const { return at_ == size_; }

  // Callers check Remaining() first.
  std::int32_t Int32() {
    // Assembles the four bytes little-endian whatever the host's byte order.
    const std::uint8_t* p = data_ + at_;
    at_ += 4;
    const std::uint32_t u =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(u);
  }
  float Float32() {
    const std::uint32_t bits = static_cast<std::uint32_t>(Int32());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  std::uint8_t Byte() { return data_[at_++]; }
  void Skip(std::size_t n) { at_ += n; }
  const char* Here() const { return reinterpret_cast<const char*>(data_ + at_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Reads a count; a count must not be negative.
std::string ReadCount(Reader& in, const char* what, std::int32_t& count) {
  if (in.Remaining() < 4) return std::string("the file ends inside the ") + what + " count";
  count = in.Int32();
  if (count < 0) return std::string("negative ") + what + " count " + std::to_string(count);
  return {};
}

// Divides instead of multiplying so count times recordSize can never overflow; with 100 bytes left
// and 24-byte records, counts up to 4 fit. count is non-negative here, as ReadCount has checked.
bool Fits(std::size_t remaining, std::int32_t count, std::size_t recordSize) {
  return static_cast<std::size_t>(count) <= remaining / recordSize;
}

std::int64_t CountAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
  // The size < 4 test comes first so size - 4 can't wrap below zero; an out-of-range offset gives
  // -1.
  if (size < 4 || at > size - 4) return -1;
  Reader in(data + at, 4);
  return in.Int32();
}

}  // namespace

// Section 0 reads both counts from the start of the buffer; sections 1 and 2 take their last count
// from its final four bytes. Any unreadable or negative count gives 0 bytes, and the 64-bit
// products can't overflow for 32-bit counts.
std::uint64_t KglSectionBytes(const std::uint8_t* data, std::size_t size, std::size_t section) {
  const std::int64_t faces = CountAt(data, size, 4);
  switch (section) {
    case 0: {
      const std::int64_t vertices = CountAt(data, size, 0);
      if (vertices < 0 || faces < 0) return 0;
      return static_cast<std::uint64_t>(vertices) * kKglVertexSize +
             static_cast<std::uint64_t>(faces) * kKglFaceSize + 4;
    }
    case 1: {
      const std::int64_t texCoords = CountAt(data, size, size - 4);
      if (faces < 0 || texCoords < 0) return 0;
      return static_cast<std::uint64_t>(faces) * kKglFaceTexSize +
             static_cast<std::uint64_t>(texCoords) * kKglTexCoordSize + 4;
    }
    case 2: {
      const std::int64_t materials = CountAt(data, size, size - 4);
      return materials < 0 ? 0 : static_cast<std::uint64_t>(materials) * kKglMaterialSize;
    }
    default:
      return 0;
  }
}

std::string ParseKgl(const std::uint8_t* data, std::size_t size, KglContents& out) {
  // out is reset first; on an error return it keeps whatever was read before the error.
  out = KglContents();
  Reader in(data, size);

  std::int32_t vertexCount = 0;
  std::int32_t faceCount = 0;
  if (std::string why = ReadCount(in, "vertex", vertexCount); !why.empty()) return why;
  if (std::string why = ReadCount(in, "triangle", faceCount); !why.empty()) return why;
  // The second test subtracts the vertex bytes only after the first has shown they fit, so the
  // subtraction can't wrap.
  if (!Fits(in.Remaining(), vertexCount, kKglVertexSize) ||
      !Fits(in.Remaining() - static_cast<std::size_t>(vertexCount) * kKglVertexSize, faceCount,
            kKglFaceSize)) {
    return "the file is too short for " + std::to_string(vertexCount) + " vertices and " +
           std::to_string(faceCount) + " triangles";
  }

  out.Vertices.resize(static_cast<std::size_t>(vertexCount));
  for (TModelVertex& v : out.Vertices) {
    v.x = in.Float32();
    v.y = in.Float32();
    v.z = in.Float32();
    v.nx = in.Float32();
    v.ny = in.Float32();
    v.nz = in.Float32();
  }
  out.Faces.resize(static_cast<std::size_t>(faceCount));
  for (std::size_t f = 0; f < out.Faces.size(); ++f) {
    TModelFace& face = out.Faces[f];
    for (std::int32_t& index : face.v) {
      index = in.Int32();
      if (index < 0 || index >= vertexCount) {
        return "triangle " + std::to_string(f) + " uses vertex " + std::to_string(index) + " of " +
               std::to_string(vertexCount);
      }
    }
    face.nx = in.Float32();
    face.ny = in.Float32();
    face.nz = in.Float32();
  }

  // A file that ends right after the triangles is a model without texture coordinates or
  // materials.
  if (in.AtEnd()) return {};
  std::int32_t texCoordCount = 0;
  if (std::string why = ReadCount(in, "texture coordinate", texCoordCount); !why.empty()) {
    return why;
  }
  if (!Fits(in.Remaining(), faceCount, kKglFaceTexSize) ||
      !Fits(in.Remaining() - static_cast<std::size_t>(faceCount) * kKglFaceTexSize, texCoordCount,
            kKglTexCoordSize)) {
    return "the file is too short for " + std::to_string(texCoordCount) + " texture coordinates";
  }
  out.HasTexCoords = true;
  // The per-triangle index records come before the coordinates they index, so indices are checked
  // against the count read above.
  out.FaceTexCoords.resize(static_cast<std::size_t>(faceCount));
  for (std::size_t f = 0; f < out.FaceTexCoords.size(); ++f) {
    for (std::int32_t& index : out.FaceTexCoords[f].t) {
      index = in.Int32();
      if (index < 0 || index >= texCoordCount) {
        return "triangle " + std::to_string(f) + " uses texture coordinate " +
               std::to_string(index) + " of " + std::to_string(texCoordCount);
      }
    }
  }
  out.TexCoords.resize(static_cast<std::size_t>(texCoordCount));
  for (TModelTexCoord& t : out.TexCoords) {
    t.u = in.Float32();
    t.v = in.Float32();
    // Read only to keep the position on the next record.
    t.Reserved1 = in.Int32();
    t.Reserved2 = in.Int32();
  }

  if (in.AtEnd()) return {};
  std::int32_t materialCount = 0;
  if (std::string why = ReadCount(in, "material", materialCount); !why.empty()) return why;
  if (!Fits(in.Remaining(), materialCount, kKglMaterialSize)) {
    return "the file is too short for " + std::to_string(materialCount) + " materials";
  }
  out.HasMaterials = true;
  out.Materials.resize(static_cast<std::size_t>(materialCount));
  // Summed in at least 64 bits so many large triangle counts can't overflow.
  long long covered = 0;
  for (std::size_t m = 0; m < out.Materials.size(); ++m) {
    TModelMaterial& material = out.Materials[m];
    // Each record is a length byte, 255 name bytes of which the first length are used, then the
    // triangle count and the texture slot; the length can't exceed 255, so the name stays within
    // its field.
    const std::uint8_t length = in.Byte();
    material.PictureName.assign(in.Here(), length);
    in.Skip(255);
    material.FaceCount = in.Int32();
    material.TextureSlot = in.Int32();
    if (material.FaceCount < 0) {
      return "material " + std::to_string(m) + " has a negative triangle count";
    }
    covered += material.FaceCount;
  }
  // No material section entries at all means an untextured model; otherwise the runs must cover
  // the triangles exactly, so every triangle has one material.
  if (materialCount > 0 && covered != faceCount) {
    // Example: 10 triangles with runs of 6 and 3 give 9 and are refused; runs of 6 and 4 pass.
    return "the materials cover " + std::to_string(covered) + " triangles of " +
           std::to_string(faceCount);
  }
  return {};
}

}  // namespace qe
