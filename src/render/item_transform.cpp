#include "render/item_transform.h"

#include <GL/gl.h>

#include "app/program.h"
#include "document/cover_codes.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/cut_planes.h"
#include "render/renderer.h"

namespace qe {

namespace {

void RotateToFace(int face) {
  switch (face) {
    case int(Face::Left):
      glRotatef(90, 0, 1, 0);
      glRotatef(-90, 0, 0, 1);
      break;
    case int(Face::Top):
      glRotatef(90, 1, 0, 0);
      glRotatef(-180, 0, 1, 0);
      break;
    case int(Face::Right):
      glRotatef(-90, 1, 0, 0);
      glRotatef(-90, 0, 1, 0);
      break;
    case int(Face::Back):
      glRotatef(180, 0, 1, 0);
      break;
    case int(Face::Bottom):
      glRotatef(-90, 1, 0, 0);
      glRotatef(-180, 0, 1, 0);
      break;
    default:  // Front, and faces that do not exist
      break;
  }
}

// Distance from the object's centre to the face plane, along the face frame's z.
float FaceOffset(int objectKind, int face, float sizeZ) {
  const bool frontOrBack = IsFrontOrBack(face);
  const bool leftOrRight = face == int(Face::Left) || face == int(Face::Right);
  const bool topOrBottom = face == int(Face::Top) || face == int(Face::Bottom);
  if (objectKind == int(ObjectKind::Book)) {
    // Front and back lie 0.02 outside the boards whatever the Z proportion.
    if (frontOrBack) return -0.25f - 0.02f / sizeZ;
    if (leftOrRight) return 2.01f;
    if (topOrBottom) return 2.51f;
  } else if (objectKind == int(ObjectKind::Box)) {
    if (frontOrBack) return -0.5f;
    if (leftOrRight) return 2;
    if (topOrBottom) return 2.5f;
  }
  return 0;
}

}  // namespace

void ItemTransform(Renderer& renderer, int item, bool faceOnly) {
  if (item < 0 || item >= kMaxItems) return;
  if (renderer.scene.Texture(ItemSlot(item)) == nullptr) return;
  const tCover& cover = renderer.program.Cover;
  const tCoverItem& it = cover.Items[item];

  RotateToFace(it.Face);
  // Items on a BOX sit a little outside its surface.
  if (cover.ObjectKind == int(ObjectKind::Box))
    glScalef(1.003f, 1.003f, 1.003f + 0.002f / cover.SizeZ);
  if (faceOnly) return;

  if (cover.CutEdges) {
    if (const auto cut = CutRectangleFor(cover.ObjectKind, it.Face)) {
      SetCutPlanes(renderer.Pass, cut->Left, cut->Right, cut->Bottom, cut->Top);
    }
    EnableCutPlanes(renderer.Pass);
  }
  glTranslatef(-it.PosX, it.PosY, 0);
  glRotatef(it.Angle, 0, 0, 1);
  glTranslatef(0, 0, FaceOffset(cover.ObjectKind, it.Face, cover.SizeZ));
}

}  // namespace qe
