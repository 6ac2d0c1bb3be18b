#include "render/cut_planes.h"

#include <GL/gl.h>

#include "document/cover_codes.h"
#include "render/renderer.h"

namespace qe {

namespace {

constexpr int kCutPlaneCount = 4;

constexpr CutRectangle kBoxFrontBack{2, 2, 2.5, 2.5};
constexpr CutRectangle kBoxLeftRight{2.5, 2.5, 0.5, 0.5};
constexpr CutRectangle kBoxTopBottom{2, 2, 0.5, 0.5};

// Indexed by face: Front, Left, Top, Right, Back, Bottom.
constexpr CutRectangle kBox[kFaceCount] = {kBoxFrontBack, kBoxLeftRight, kBoxTopBottom,
                                           kBoxLeftRight, kBoxFrontBack, kBoxTopBottom};
// The book's top, right (fore-edge) and bottom keep no area: items there are cut away. The back
// board is the front board seen from behind, so its rectangle is the front's mirrored in x.
constexpr CutRectangle kBook[kFaceCount] = {{2, 1.9, 2.5, 2.5}, {2.43, 2.43, 0.2, 0.2},
                                            {2, 2, 0, 0},       {2.5, 2.5, 0, 0},
                                            {1.9, 2, 2.5, 2.5}, {2, 2, 0, 0}};

}  // namespace

std::optional<CutRectangle> CutRectangleFor(int objectKind, int face) {
  if (!IsFace(face)) return std::nullopt;
  if (objectKind == int(ObjectKind::Box)) return kBox[face];
  if (objectKind == int(ObjectKind::Book)) return kBook[face];
  return std::nullopt;
}

void SetCutPlanes(PassState& pass, double left, double right, double bottom, double top) {
  pass.CutPlanes[0][3] = left;
  pass.CutPlanes[1][3] = right;
  pass.CutPlanes[2][3] = bottom;
  pass.CutPlanes[3][3] = top;
}

void EnableCutPlanes(const PassState& pass) {
  for (int i = 0; i < kCutPlaneCount; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + i, pass.CutPlanes[i]);
    glEnable(GL_CLIP_PLANE0 + i);
  }
}

void DisableCutPlanes() {
  for (int i = 0; i < kCutPlaneCount; ++i) glDisable(GL_CLIP_PLANE0 + i);
}

}  // namespace qe
