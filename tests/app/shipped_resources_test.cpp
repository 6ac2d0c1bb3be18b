// Checks the resource files generated into the build folder against what the renderer expects
// of them: where the book's surfaces lie and how its pictures are mapped, the floor outlines,
// the pictures and the configuration.

#include "app/shipped_resources.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "support/test_support.h"

namespace qe {
namespace {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(double s, V3 a) {
  return {s * a.x, s * a.y, s * a.z};
}
double Dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 Cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(V3 a) {
  return std::sqrt(Dot(a, a));
}

// A KGL file read strictly: every section whole, nothing left over.
struct Model {
  std::vector<V3> positions, normals;
  std::vector<std::array<int, 3>> faces, faceTex;
  std::vector<V3> faceNormals;
  std::vector<std::array<double, 2>> texCoords;
  std::vector<std::string> pictures;
  std::vector<int> materialFaces;
  bool textured = false;
};

class Reader {
 public:
  explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::int32_t Int() {
    std::int32_t v;
    Take(&v, 4);
    return v;
  }
  double Float() {
    float v;
    Take(&v, 4);
    return v;
  }
  V3 Vec() {
    const double x = Float(), y = Float(), z = Float();
    return {x, y, z};
  }
  std::string Bytes(std::size_t n) {
    std::string s(n, '\0');
    Take(s.data(), n);
    return s;
  }

 private:
  void Take(void* out, std::size_t n) {
    if (pos_ + n > bytes_.size()) throw std::runtime_error("file ends early");
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
  }
  std::string bytes_;
  std::size_t pos_ = 0;
};

Model LoadKgl(const std::string& path) {
  Reader r(test::ReadFile(path));
  Model m;
  const int vertexCount = r.Int(), faceCount = r.Int();
  if (vertexCount < 0 || faceCount < 0) throw std::runtime_error("negative count");
  for (int i = 0; i < vertexCount; ++i) {
    m.positions.push_back(r.Vec());
    m.normals.push_back(r.Vec());
  }
  for (int i = 0; i < faceCount; ++i) {
    m.faces.push_back({r.Int(), r.Int(), r.Int()});
    m.faceNormals.push_back(r.Vec());
  }
  if (r.AtEnd()) return m;
  m.textured = true;
  const int texCount = r.Int();
  for (int i = 0; i < faceCount; ++i) m.faceTex.push_back({r.Int(), r.Int(), r.Int()});
  for (int i = 0; i < texCount; ++i) {
    const double u = r.Float(), v = r.Float();
    m.texCoords.push_back({u, v});
    r.Int();
    r.Int();
  }
  if (r.AtEnd()) return m;
  const int materialCount = r.Int();
  for (int i = 0; i < materialCount; ++i) {
    const std::string record = r.Bytes(264);
    const auto length = static_cast<unsigned char>(record[0]);
    m.pictures.push_back(record.substr(1, length));
    std::int32_t count;
    std::memcpy(&count, record.data() + 256, 4);
    m.materialFaces.push_back(count);
  }
  if (!r.AtEnd()) throw std::runtime_error("bytes after the material section");
  return m;
}

// Every index in range, and every triangle wound counter-clockwise around its normals.
void ExpectSoundMesh(const Model& m, const std::string& name) {
  for (std::size_t f = 0; f < m.faces.size(); ++f) {
    for (int c = 0; c < 3; ++c) {
      ASSERT_GE(m.faces[f][c], 0) << name;
      ASSERT_LT(m.faces[f][c], static_cast<int>(m.positions.size())) << name;
      if (m.textured) {
        ASSERT_GE(m.faceTex[f][c], 0) << name;
        ASSERT_LT(m.faceTex[f][c], static_cast<int>(m.texCoords.size())) << name;
      }
    }
    const V3 a = m.positions[m.faces[f][0]], b = m.positions[m.faces[f][1]],
             c = m.positions[m.faces[f][2]];
    const V3 winding = Cross(b - a, c - a);
    ASSERT_GT(Length(winding), 0) << name << " triangle " << f << " is degenerate";
    const V3 normal = (1 / Length(winding)) * winding;
    EXPECT_NEAR(Length(m.faceNormals[f]), 1, 1e-4) << name << " triangle " << f;
    EXPECT_GT(Dot(normal, m.faceNormals[f]), 0.999) << name << " triangle " << f;
    for (int k = 0; k < 3; ++k) {
      const V3 n = m.normals[m.faces[f][k]];
      EXPECT_NEAR(Length(n), 1, 1e-4) << name << " triangle " << f;
      EXPECT_GT(Dot(normal, n), 0.5) << name << " triangle " << f << " corner " << k;
    }
  }
}

// The renderer turns the book 90 degrees about y, then 90 about x, after compiling it at
// scale 5: a model point (x, y, z) lands at 5 (y, -z, -x).
V3 ToObject(V3 p, double scale) {
  return {scale * p.y, -scale * p.z, -scale * p.x};
}

struct Triangle {
  std::array<V3, 3> p;                      // object frame
  std::array<std::array<double, 2>, 3> uv;  // texture coordinates per corner
  V3 normal;                                // from the winding
  int material = 0;
  double Area() const { return Length(Cross(p[1] - p[0], p[2] - p[0])) / 2; }
};

class ShippedBook : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = LoadKgl(test::BuildFolder() + "book.kgl");
    int material = 0, left = model_.materialFaces.empty() ? 0 : model_.materialFaces[0];
    for (std::size_t f = 0; f < model_.faces.size(); ++f) {
      while (left == 0 && material + 1 < static_cast<int>(model_.materialFaces.size())) {
        left = model_.materialFaces[++material];
      }
      --left;
      Triangle t;
      for (int c = 0; c < 3; ++c) {
        t.p[c] = ToObject(model_.positions[model_.faces[f][c]], 5);
        t.uv[c] = model_.texCoords[model_.faceTex[f][c]];
      }
      const V3 w = Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
      t.normal = (1 / Length(w)) * w;
      t.material = material;
      triangles_.push_back(t);
    }
  }

  // Triangles of a material lying in the plane where the coordinate picked by axis equals
  // value, with their winding facing the given direction.
  std::vector<Triangle> Facing(int material, double V3::*axis, double value, V3 direction) const {
    std::vector<Triangle> out;
    for (const Triangle& t : triangles_) {
      if (t.material != material || Dot(t.normal, direction) < 0.999) continue;
      bool inPlane = true;
      for (const V3& p : t.p) inPlane = inPlane && std::abs(p.*axis - value) < 1e-4;
      if (inPlane) out.push_back(t);
    }
    return out;
  }

  Model model_;
  std::vector<Triangle> triangles_;
};

TEST_F(ShippedBook, HasThreeMaterialsCoveringEveryTriangle) {
  ASSERT_TRUE(model_.textured);
  ExpectSoundMesh(model_, "book.kgl");
  const std::vector<std::string> pictures = {"book_0.jpg", "pages.jpg", "book_2.jpg"};
  EXPECT_EQ(model_.pictures, pictures);
  int total = 0;
  for (int count : model_.materialFaces) {
    EXPECT_GT(count, 0);
    total += count;
  }
  EXPECT_EQ(total, static_cast<int>(model_.faces.size()));
  for (const std::string& picture : model_.pictures) {
    EXPECT_TRUE(std::filesystem::exists(test::BuildFolder() + picture)) << picture;
  }
}

TEST_F(ShippedBook, OuterSurfacesLieWhereTheItemsAre) {
  V3 low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
  for (const Triangle& t : triangles_) {
    for (const V3& p : t.p) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  EXPECT_NEAR(low.x, -2, 1e-4);
  EXPECT_NEAR(high.x, 2, 1e-4);
  EXPECT_NEAR(low.y, -2.5, 1e-4);
  EXPECT_NEAR(high.y, 2.5, 1e-4);
  EXPECT_NEAR(low.z, -0.25, 1e-4);
  EXPECT_NEAR(high.z, 0.25, 1e-4);

  // The spine is the part of the book at x = +2, from head to tail.
  double spineLow = 1e9, spineHigh = -1e9;
  for (const Triangle& t : triangles_) {
    for (const V3& p : t.p) {
      if (std::abs(p.x - 2) < 1e-4) {
        EXPECT_EQ(t.material, 2);
        spineLow = std::min(spineLow, p.y);
        spineHigh = std::max(spineHigh, p.y);
      }
    }
  }
  EXPECT_NEAR(spineLow, -2.5, 1e-4);
  EXPECT_NEAR(spineHigh, 2.5, 1e-4);
}

// The cover picture: upright and unmirrored on the front seen from the front (object x runs
// to the viewer's left there) and on the back seen from behind.
TEST_F(ShippedBook, BoardsShowTheCoverPictureUpright) {
  struct Board {
    const char* name;
    double z;
    V3 outward;
    double uAtX[2];  // u at x = 1.9 and at x = -2
  };
  const Board boards[] = {{"front", -0.25, {0, 0, -1}, {0, 1}}, {"back", 0.25, {0, 0, 1}, {1, 0}}};
  for (const Board& board : boards) {
    const std::vector<Triangle> face = Facing(0, &V3::z, board.z, board.outward);
    double area = 0, minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Triangle& t : face) {
      area += t.Area();
      for (int c = 0; c < 3; ++c) {
        const V3& p = t.p[c];
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        const double along = (1.9 - p.x) / 3.9;
        const double u = board.uAtX[0] + (board.uAtX[1] - board.uAtX[0]) * along;
        EXPECT_NEAR(t.uv[c][0], u, 1e-4) << board.name << " at x " << p.x;
        EXPECT_NEAR(t.uv[c][1], (p.y + 2.5) / 5, 1e-4) << board.name << " at y " << p.y;
      }
    }
    // The outer surface is one flat rectangle from the fore-edge to the spine.
    EXPECT_NEAR(area, 3.9 * 5, 1e-3) << board.name;
    EXPECT_NEAR(minX, -2, 1e-4) << board.name;
    EXPECT_NEAR(maxX, 1.9, 1e-4) << board.name;
    EXPECT_NEAR(minY, -2.5, 1e-4) << board.name;
    EXPECT_NEAR(maxY, 2.5, 1e-4) << board.name;
  }
}

TEST_F(ShippedBook, StoredNormalsPointOutOfTheFrontBoard) {
  int checked = 0;
  for (std::size_t f = 0; f < model_.faces.size(); ++f) {
    const Triangle& t = triangles_[f];
    bool onFront = t.material == 0;
    for (const V3& p : t.p) onFront = onFront && std::abs(p.z + 0.25) < 1e-4;
    if (!onFront) continue;
    ++checked;
    for (int c = 0; c < 3; ++c) {
      const V3 n = ToObject(model_.normals[model_.faces[f][c]], 1);
      EXPECT_NEAR(n.z, -1, 1e-5);
    }
    EXPECT_NEAR(ToObject(model_.faceNormals[f], 1).z, -1, 1e-5);
  }
  EXPECT_GT(checked, 0);
}

// The spine picture runs along the spine like an English title: its left edge at the head,
// its top towards the front board.
TEST_F(ShippedBook, SpinePictureRunsFromHeadToTail) {
  int checked = 0;
  for (const Triangle& t : triangles_) {
    if (t.material != 2 || t.normal.x < 0.5) continue;  // the rounded outside of the spine
    for (int c = 0; c < 3; ++c) {
      ++checked;
      EXPECT_NEAR(t.uv[c][0], (2.5 - t.p[c].y) / 5, 1e-4);
    }
    // Across the spine, v grows towards the front board (negative z).
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) {
        if (t.p[a].z < t.p[b].z - 1e-6) {
          EXPECT_GT(t.uv[a][1], t.uv[b][1]);
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// Leaving any surface along its normal, the first surface met (if any) must face back at the
// ray; meeting one from behind means the first surface points into the book.
TEST_F(ShippedBook, EverySurfaceFacesOutwards) {
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    const Triangle& from = triangles_[i];
    const V3 origin = (1.0 / 3) * (from.p[0] + from.p[1] + from.p[2]) + 1e-5 * from.normal;
    const V3 dir = from.normal;
    double nearest = 1e9;
    const Triangle* hit = nullptr;
    for (std::size_t j = 0; j < triangles_.size(); ++j) {
      if (j == i) continue;
      const Triangle& t = triangles_[j];
      // Moller-Trumbore.
      const V3 e1 = t.p[1] - t.p[0], e2 = t.p[2] - t.p[0];
      const V3 h = Cross(dir, e2);
      const double det = Dot(e1, h);
      if (std::abs(det) < 1e-12) continue;
      const V3 s = origin - t.p[0];
      const double u = Dot(s, h) / det;
      const V3 q = Cross(s, e1);
      const double v = Dot(dir, q) / det;
      const double dist = Dot(e2, q) / det;
      if (u < 0 || v < 0 || u + v > 1 || dist <= 1e-7 || dist >= nearest) continue;
      nearest = dist;
      hit = &t;
    }
    if (hit != nullptr) {
      EXPECT_LT(Dot(hit->normal, dir), 0)
          << "triangle " << i << " of material " << from.material << " at (" << origin.x << ", "
          << origin.y << ", " << origin.z << ") faces into the book";
    }
  }
}

// A point of the table plane (x, z in the proportion-scaled object frame) lies inside a floor
// outline compiled at the given scale; the table turns put model (x, y) at table (x, z).
bool InsideOutline(const Model& m, double scale, double x, double z) {
  for (const auto& f : m.faces) {
    const V3 a = scale * m.positions[f[0]], b = scale * m.positions[f[1]],
             c = scale * m.positions[f[2]];
    auto side = [&](V3 p, V3 q) { return (q.x - p.x) * (z - p.y) - (q.y - p.y) * (x - p.x); };
    const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST(ShippedFloors, AreFlatAndHoldTheObjectAndItsShadow) {
  const Bitmap mask = ReadJpeg(test::BuildFolder() + "mask4.jpg");
  struct Floor {
    const char* file;
    double scale;  // compile scale, times the half size the second outline is drawn at
  };
  const Floor floors[] = {{"ci.kgl", 5.0 / 60}, {"ci2.kgl", 5.0 / 80 * 0.5}};
  for (const Floor& floor : floors) {
    const Model m = LoadKgl(test::BuildFolder() + floor.file);
    ExpectSoundMesh(m, floor.file);
    ASSERT_FALSE(m.faces.empty()) << floor.file;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      EXPECT_EQ(m.positions[i].z, 0) << floor.file;
      EXPECT_NEAR(std::abs(m.normals[i].z), 1, 1e-6) << floor.file;
    }
    // Facing up from the table: model -z, like the table quad itself.
    for (const V3& n : m.faceNormals) EXPECT_LT(n.z, 0) << floor.file;

    for (double x : {-2.0, 2.0}) {
      for (double z : {-0.25, 0.25}) {
        EXPECT_TRUE(InsideOutline(m, floor.scale, x, z)) << floor.file << " object corner";
      }
    }
    // Every pixel of the shadow mask that darkens the table, where the renderer lays the
    // shadow quad: 0.97 times 2.78 wide to each side, mirrored, and 0.97 times 3 deep around
    // z = 2.5.
    int outside = 0;
    for (int row = 0; row < mask.Height; ++row) {
      for (int col = 0; col < mask.Width; ++col) {
        if (mask.Row(row)[3 * col] < 8) continue;
        const double u = (col + 0.5) / mask.Width, v = 1 - (row + 0.5) / mask.Height;
        const double x = 0.97 * (2.78 - 5.56 * u), z = 2.5 + 0.97 * (6 * v - 3);
        if (!InsideOutline(m, floor.scale, x, z)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << floor.file << ": shadow pixels outside the outline";
  }
}

bool IsPowerOfTwo(int n) {
  return n > 0 && (n & (n - 1)) == 0;
}

int Brightness(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  return (p[0] + p[1] + p[2]) / 3;
}

TEST(ShippedPictures, DecodeWithPowerOfTwoSides) {
  int pictures = 0;
  for (const std::string name : kShippedFiles) {
    if (!name.ends_with(".jpg")) continue;
    ++pictures;
    const Bitmap b = ReadJpeg(test::BuildFolder() + name);
    EXPECT_TRUE(IsPowerOfTwo(b.Width)) << name << " width " << b.Width;
    EXPECT_TRUE(IsPowerOfTwo(b.Height)) << name << " height " << b.Height;
  }
  EXPECT_GT(pictures, 0);
}

TEST(ShippedPictures, ShadowMaskIsABlobFadingToBlack) {
  const Bitmap mask = ReadJpeg(test::BuildFolder() + "mask4.jpg");
  EXPECT_GT(Brightness(mask, mask.Width / 2, mask.Height / 2), 200);
  for (int i = 0; i < mask.Width; ++i) {
    EXPECT_LT(Brightness(mask, i, 0), 4) << "top border";
    EXPECT_LT(Brightness(mask, i, mask.Height - 1), 4) << "bottom border";
  }
  for (int i = 0; i < mask.Height; ++i) {
    EXPECT_LT(Brightness(mask, 0, i), 4) << "left border";
    EXPECT_LT(Brightness(mask, mask.Width - 1, i), 4) << "right border";
  }
}

TEST(ShippedPictures, WhiteIsWhite) {
  const Bitmap white = ReadJpeg(test::BuildFolder() + "white.jpg");
  for (std::uint8_t byte : white.Pixels) ASSERT_GE(byte, 254);
}

// The selection handles draw the arrow as it is and the move and scale handles mirrored; with
// its tip at the picture's left, the selection's arrows point at the item.
TEST(ShippedPictures, PointerIsAnArrowPointingLeftOnBlack) {
  const Bitmap arrow = ReadJpeg(test::BuildFolder() + "pointer.jpg");
  auto columnHeight = [&](int x) {
    int n = 0;
    for (int y = 0; y < arrow.Height; ++y) n += Brightness(arrow, x, y) > 128;
    return n;
  };
  int first = -1, last = -1;
  for (int x = 0; x < arrow.Width; ++x) {
    if (columnHeight(x) > 0) {
      if (first < 0) first = x;
      last = x;
    }
  }
  ASSERT_GE(first, 0);
  // A pointed tip on the left, a blunt shaft end on the right.
  EXPECT_LT(columnHeight(first + 2), columnHeight(last - 2) / 2);
  EXPECT_LT(Brightness(arrow, 0, 0), 4);
  EXPECT_LT(Brightness(arrow, arrow.Width - 1, arrow.Height - 1), 4);
}

// A mirrored or upside-down cover mapping must be visible in the default cover.
TEST(ShippedPictures, CoverIsNotSymmetric) {
  const Bitmap cover = ReadJpeg(test::BuildFolder() + "book_0.jpg");
  double leftRight = 0, topBottom = 0;
  for (int y = 0; y < cover.Height; ++y) {
    for (int x = 0; x < cover.Width; ++x) {
      leftRight += std::abs(Brightness(cover, x, y) - Brightness(cover, cover.Width - 1 - x, y));
      topBottom += std::abs(Brightness(cover, x, y) - Brightness(cover, x, cover.Height - 1 - y));
    }
  }
  const double pixels = static_cast<double>(cover.Width) * cover.Height;
  EXPECT_GT(leftRight / pixels, 10);
  EXPECT_GT(topBottom / pixels, 10);
}

TEST(ShippedConfiguration, AsksForACurrentPixelFormat) {
  const PixelConfig config =
      ParseConfiguration(test::ReadFile(test::BuildFolder() + "quirelle.cfg"));
  EXPECT_EQ(config.ColorBits, 32);
  EXPECT_EQ(config.DepthBits, 24);
  EXPECT_EQ(config.AccumBits, 64);
  EXPECT_EQ(config.StencilBits, 8);
}

TEST(ShippedFolder, HoldsEveryFileAndFolderTheProgramLooksFor) {
  EXPECT_TRUE(HoldsShippedResources(test::BuildFolder()));
  for (const char* folder : kShippedFolders) {
    EXPECT_TRUE(std::filesystem::is_directory(test::BuildFolder() + folder)) << folder;
  }
}

}  // namespace
}  // namespace qe
