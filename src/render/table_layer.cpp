#include "render/table_layer.h"

#include <GL/gl.h>

#include "app/program.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"

namespace qe {

namespace {

constexpr float kTablePlane = 2.51f;  // in the layer's frame, where the table is the plane z = 2.51

// Draws the floor shape into the stencil buffer only: it is fully transparent.
void MarkFloorShape(Renderer& renderer, bool floorV2) {
  tGLScene& scene = renderer.scene;
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glEnable(GL_STENCIL_TEST);
  if (floorV2) glScalef(0.5f, 0.5f, 1);  // stays for the rest of the layer
  scene.SetTexturing(false);
  glTranslatef(0, 0, kTablePlane);
  glColor4f(1, 1, 1, 0);
  scene.CallDisplayList(floorV2 ? kFloorV2Model : kFloorModel);
  glTranslatef(0, 0, -kTablePlane);
  scene.SetTexturing(true);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace

void DrawTableLayer(Renderer& renderer, int slot) {
  tGLScene& scene = renderer.scene;
  const tCover& cover = renderer.program.Cover;
  const bool stencilFloor = renderer.Settings.StencilFloor;
  const bool confined = stencilFloor && renderer.Settings.FloorV2;

  glPushMatrix();
  // The table keeps its size whatever the X and Z proportions.
  glScalef(1 / cover.SizeX, 1, 1 / cover.SizeZ);
  glRotatef(90, 0, 1, 0);
  glRotatef(90, 1, 0, 0);
  glRotatef(90, 0, 0, 1);
  if (!cover.DrawTable) {
    glPopMatrix();
    return;
  }

  glEnable(GL_BLEND);
  scene.BlendEnabled = true;
  scene.SetDepthWrite(false);
  scene.SetLighting(false);
  if (slot == kLowerTableSlot && stencilFloor) MarkFloorShape(renderer, renderer.Settings.FloorV2);

  glColor4f(1, 1, 1, 1);
  scene.BindTexture(slot);
  if (confined) {
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_STENCIL_TEST);
  }
  // The lower layer writes no depth so the reflection drawn next shows through it; the upper one
  // does.
  if (slot == kUpperTableSlot) scene.SetDepthWrite(true);
  scene.DrawQuad(0, 0, -10, 10, kTablePlane);
  if (confined) {
    glScalef(2, 2, 1);
    glDisable(GL_STENCIL_TEST);
  }

  scene.SetLighting(renderer.Settings.Light);
  scene.SetDepthWrite(true);
  glPopMatrix();
}

}  // namespace qe
