#include "render/draw_scene.h"

#include <GL/gl.h>

#include <cmath>

#include "app/program.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/object_drawing.h"
#include "render/renderer.h"
#include "render/table_layer.h"

namespace qe {

namespace {

// In a high-quality pass, where this pass lies in the fan: -1 (exclusive) to 1 over the passes,
// scaled by sqrt(n / 2) degrees. Nothing outside such a pass.
bool FanPosition(const Renderer& renderer, double& degrees, double& position) {
  const PassState& pass = renderer.Pass;
  if (!renderer.program.Cover.HighQuality || pass.PassCount <= 0 || pass.PassNumber < 1 ||
      pass.PassNumber > pass.PassCount) {
    return false;
  }
  const double n = pass.PassCount;
  position = 2.0 * pass.PassNumber / n - 1;
  degrees = std::sqrt(n / 2) * position;
  return true;
}

// Only where the floor shape marked the stencil.
void BeginFloorStencil(const Renderer& renderer) {
  if (!renderer.Settings.StencilFloor) return;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void EndFloorStencil(const Renderer& renderer) {
  if (renderer.Settings.StencilFloor) glDisable(GL_STENCIL_TEST);
}

void DrawReflection(Renderer& renderer) {
  BeginFloorStencil(renderer);
  renderer.Pass.ReflectionPass = true;
  glColor4f(1, 1, 1, 1);
  glPushMatrix();
  // A mirror in the table's plane y = -2.5.
  glRotatef(180, 1, 0, 0);
  glTranslatef(0, 5, 0);
  glScalef(1, 1, -1);
  double degrees = 0, position = 0;
  if (FanPosition(renderer, degrees, position)) {
    // Turned about the line where the object stands on the table.
    glTranslatef(0, -2.5f, 0);
    glRotated(degrees, 1, 0, 0);
    glTranslatef(0, 2.5f, 0);
  }
  DrawObjectAndItems(renderer);
  glPopMatrix();
  renderer.Pass.ReflectionPass = false;
  EndFloorStencil(renderer);
}

// One dark, soft-edged mask lying just above the table under and behind the object.
void DrawShadow(Renderer& renderer) {
  tGLScene& scene = renderer.scene;
  glColor4f(0, 0, 0, 0.5f);
  glEnable(GL_BLEND);
  scene.BlendEnabled = true;
  scene.SetDepthWrite(false);
  BeginFloorStencil(renderer);
  glPushMatrix();
  glScalef(1, 1, 1 / renderer.program.Cover.SizeZ);
  glRotatef(90, 1, 0, 0);
  glTranslatef(0, 2.5f, 2.55f);
  glScalef(0.97f, 0.97f, 0.1f);
  double degrees = 0, position = 0;
  if (FanPosition(renderer, degrees, position)) {
    glScalef(0.95f, 0.95f, 1);
    glTranslatef(0, -2.35f, 0);
    glRotated(2 * degrees, 0, 0, 1);
    const double s = 0.2 * std::abs(position) + 1;
    glScaled(s, s, s);
    glTranslatef(0, 2.5f, 0);
  }
  scene.BindTexture(kShadowMaskSlot);
  scene.DrawQuad(0, 0, -2.78f, 3, -0.5f);
  scene.SetDepthWrite(true);
  glPopMatrix();
  EndFloorStencil(renderer);
}

}  // namespace

void DrawScene(Renderer& renderer) {
  const tCover& cover = renderer.program.Cover;

  glColor4f(1, 1, 1, 1);
  DrawTableLayer(renderer, kLowerTableSlot);
  if (cover.DrawTable && cover.Reflection) DrawReflection(renderer);
  glColor4f(1, 1, 1, 1);
  DrawTableLayer(renderer, kUpperTableSlot);
  if (cover.Shadow) DrawShadow(renderer);

  glColor4f(1, 1, 1, 1);
  if (renderer.Pass.PickPass) renderer.Pass.LoadItemNames = true;
  DrawObjectAndItems(renderer);
  renderer.Pass.LoadItemNames = false;
}

}  // namespace qe
