#include "book_model.h"

#include <cmath>
#include <utility>

#include "mesh_builder.h"

namespace qe::resgen {

namespace {

// Built in the object frame the program draws the book in (front board towards -z, spine at
// +x, top at +y), then turned into the model file's frame at the end.
constexpr float kSpineX = 2.0f;        // outermost point of the spine
constexpr float kForeEdgeX = -2.0f;    // fore-edge side of the boards
constexpr float kHingeX = 1.9f;        // where the boards meet the spine
constexpr float kTopY = 2.5f;          // boards and spine, top and bottom
constexpr float kOuterZ = 0.25f;       // outer surfaces of the boards
constexpr float kBoardInnerZ = 0.21f;  // inner surfaces of the boards
constexpr float kPagesTopY = 2.44f;    // the page block sits a little inside the boards
constexpr float kPagesForeX = -1.94f;
constexpr int kSpineSegments = 16;
// Turned-over edges of a board show the picture's last few rows or columns.
constexpr float kEdgeTexture = 0.008f;

Corner At(float x, float y, float z, Vec3 normal, float u, float v) {
  return {{x, y, z}, normal, u, v};
}

// One board; side -1 is the front board, +1 the back board. Both show the cover picture
// upright and unmirrored to a viewer facing that board, so on the back the picture's left edge
// lies at the fore-edge rather than at the spine.
void AddBoard(MeshBuilder& b, float side) {
  const float outerZ = side * kOuterZ;
  const float innerZ = side * kBoardInnerZ;
  const float width = kHingeX - kForeEdgeX;
  auto u = [&](float x) { return side < 0 ? (kHingeX - x) / width : (x - kForeEdgeX) / width; };
  auto v = [](float y) { return (y + kTopY) / (2 * kTopY); };
  const Vec3 out{0, 0, side};
  const Vec3 in{0, 0, -side};
  const float x0 = kForeEdgeX, x1 = kHingeX, y0 = -kTopY, y1 = kTopY;

  // Corners are listed counter-clockwise for the front board; mirroring in z reverses them.
  auto quad = [&](const Corner& a, const Corner& bb, const Corner& c, const Corner& d) {
    if (side < 0) {
      b.AddQuad(a, bb, c, d);
    } else {
      b.AddQuad(a, d, c, bb);
    }
  };

  // Outer and inner faces (the inner one shows where the boards overhang the pages).
  quad(At(x1, y0, outerZ, out, u(x1), v(y0)), At(x0, y0, outerZ, out, u(x0), v(y0)),
       At(x0, y1, outerZ, out, u(x0), v(y1)), At(x1, y1, outerZ, out, u(x1), v(y1)));
  quad(At(x0, y0, innerZ, in, u(x0), v(y0)), At(x1, y0, innerZ, in, u(x1), v(y0)),
       At(x1, y1, innerZ, in, u(x1), v(y1)), At(x0, y1, innerZ, in, u(x0), v(y1)));

  // Head, tail and fore-edge of the board.
  const Vec3 up{0, 1, 0}, down{0, -1, 0}, fore{-1, 0, 0};
  const float vTop = 1 - kEdgeTexture, vBottom = kEdgeTexture;
  quad(At(x0, y1, outerZ, up, u(x0), 1), At(x0, y1, innerZ, up, u(x0), vTop),
       At(x1, y1, innerZ, up, u(x1), vTop), At(x1, y1, outerZ, up, u(x1), 1));
  quad(At(x1, y0, outerZ, down, u(x1), 0), At(x1, y0, innerZ, down, u(x1), vBottom),
       At(x0, y0, innerZ, down, u(x0), vBottom), At(x0, y0, outerZ, down, u(x0), 0));
  const float uFore = u(x0), uForeIn = side < 0 ? 1 - kEdgeTexture : kEdgeTexture;
  quad(At(x0, y0, outerZ, fore, uFore, v(y0)), At(x0, y0, innerZ, fore, uForeIn, v(y0)),
       At(x0, y1, innerZ, fore, uForeIn, v(y1)), At(x0, y1, outerZ, fore, uFore, v(y1)));
}

// The page block between the boards: head, tail and fore-edge. Its picture's rows are the
// edges of the leaves, so v runs across the thickness of the block.
void AddPages(MeshBuilder& b) {
  const float x0 = kPagesForeX, x1 = kHingeX, y0 = -kPagesTopY, y1 = kPagesTopY;
  const float z0 = -kBoardInnerZ, z1 = kBoardInnerZ;
  auto uAcross = [&](float x) { return (x - x0) / (x1 - x0); };
  auto uAlong = [&](float y) { return (y - y0) / (y1 - y0); };
  auto v = [&](float z) { return (z - z0) / (z1 - z0); };
  const Vec3 up{0, 1, 0}, down{0, -1, 0}, fore{-1, 0, 0};

  b.AddQuad(At(x0, y1, z0, up, uAcross(x0), v(z0)), At(x0, y1, z1, up, uAcross(x0), v(z1)),
            At(x1, y1, z1, up, uAcross(x1), v(z1)), At(x1, y1, z0, up, uAcross(x1), v(z0)));
  b.AddQuad(At(x0, y0, z1, down, uAcross(x0), v(z1)), At(x0, y0, z0, down, uAcross(x0), v(z0)),
            At(x1, y0, z0, down, uAcross(x1), v(z0)), At(x1, y0, z1, down, uAcross(x1), v(z1)));
  b.AddQuad(At(x0, y0, z1, fore, uAlong(y0), v(z1)), At(x0, y1, z1, fore, uAlong(y1), v(z1)),
            At(x0, y1, z0, fore, uAlong(y1), v(z0)), At(x0, y0, z0, fore, uAlong(y0), v(z0)));
}

// The spine: a circular arc from the front board's hinge over x = kSpineX to the back board's,
// closed at head and tail, with a flat wall towards the pages. The picture runs along the spine
// like the title of an English book: its left edge at the head, its right edge at the tail, its
// top towards the front board, so a title reads from head to tail.
void AddSpine(MeshBuilder& b) {
  const float sagitta = kSpineX - kHingeX;
  const float radius = (sagitta * sagitta + kOuterZ * kOuterZ) / (2 * sagitta);
  const float centreX = kSpineX - radius;
  const float maxAngle = std::asin(kOuterZ / radius);
  auto point = [&](int i) {
    const float angle = -maxAngle + 2 * maxAngle * static_cast<float>(i) / kSpineSegments;
    return Vec3{centreX + radius * std::cos(angle), 0, radius * std::sin(angle)};
  };
  auto u = [](float y) { return (kTopY - y) / (2 * kTopY); };
  auto v = [&](int i) { return 1 - static_cast<float>(i) / kSpineSegments; };  // 1 at the front
  const float y0 = -kTopY, y1 = kTopY;

  for (int i = 0; i < kSpineSegments; ++i) {
    const Vec3 p = point(i), q = point(i + 1);
    const Vec3 np = Normalized(Vec3{p.x - centreX, 0, p.z});
    const Vec3 nq = Normalized(Vec3{q.x - centreX, 0, q.z});
    b.AddQuad(At(p.x, y0, p.z, np, u(y0), v(i)), At(p.x, y1, p.z, np, u(y1), v(i)),
              At(q.x, y1, q.z, nq, u(y1), v(i + 1)), At(q.x, y0, q.z, nq, u(y0), v(i + 1)));
  }

  // Head and tail caps, fanned from the middle of the hinge line.
  const Vec3 up{0, 1, 0}, down{0, -1, 0};
  const float capEdge = kEdgeTexture;
  for (int i = 0; i < kSpineSegments; ++i) {
    const Vec3 p = point(i), q = point(i + 1);
    b.AddTriangle(At(kHingeX, y1, 0, up, 0, 0.5f), At(q.x, y1, q.z, up, capEdge, v(i + 1)),
                  At(p.x, y1, p.z, up, capEdge, v(i)));
    b.AddTriangle(At(kHingeX, y0, 0, down, 1, 0.5f), At(p.x, y0, p.z, down, 1 - capEdge, v(i)),
                  At(q.x, y0, q.z, down, 1 - capEdge, v(i + 1)));
  }
  // The wall towards the pages shows only above and below the page block.
  const Vec3 in{-1, 0, 0};
  const float zf = -kBoardInnerZ, zb = kBoardInnerZ;
  const float vf = 1 - (zf + kOuterZ) / (2 * kOuterZ), vb = 1 - (zb + kOuterZ) / (2 * kOuterZ);
  for (const auto& [low, high] : {std::pair{kPagesTopY, y1}, std::pair{y0, -kPagesTopY}}) {
    b.AddQuad(At(kHingeX, low, zf, in, u(low), vf), At(kHingeX, low, zb, in, u(low), vb),
              At(kHingeX, high, zb, in, u(high), vb), At(kHingeX, high, zf, in, u(high), vf));
  }
}

// The program draws the model after turning it 90 degrees about y and then 90 about x, so a
// model point (x, y, z) lands at (y, -z, -x); the compile scale of 5 is undone here too.
constexpr float kCompileScale = 5.0f;

Vec3 ToModelFrame(const Vec3& p, float scale) {
  return scale * Vec3{-p.z, p.x, -p.y};
}

}  // namespace

KglMesh BuildBookModel() {
  MeshBuilder builder;
  builder.BeginMaterial("book_0.jpg");
  AddBoard(builder, -1);
  AddBoard(builder, +1);
  builder.BeginMaterial("pages.jpg");
  AddPages(builder);
  builder.BeginMaterial("book_2.jpg");
  AddSpine(builder);

  KglMesh mesh = builder.Mesh();
  for (KglVertex& vertex : mesh.vertices) {
    vertex.position = ToModelFrame(vertex.position, 1 / kCompileScale);
    vertex.normal = ToModelFrame(vertex.normal, 1);
  }
  for (KglFace& face : mesh.faces) face.normal = ToModelFrame(face.normal, 1);
  return mesh;
}

}  // namespace qe::resgen
