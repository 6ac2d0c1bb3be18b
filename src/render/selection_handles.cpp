#include "render/selection_handles.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/program.h"
#include "document/cover_codes.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"

namespace qe {

namespace {

// The item's quad: on front and back the picture runs towards -x of the face frame.
bool DrawItemQuad(tGLScene& scene, int face, float w, float h) {
  if (!IsFace(face)) return false;
  const float hw = IsFrontOrBack(face) ? -w : w;
  scene.DrawQuad(0, 0, hw, h, 0);
  return true;
}

void LoadHandleName(const Renderer& renderer, GLuint name) {
  if (renderer.program.Tool == ToolMode::Scale && renderer.Pass.LoadItemNames) glLoadName(name);
}

struct ArrowLayout {
  float size;       // f: half size of one arrow
  float distance;   // g: how far beyond its anchor an arrow sits
  float direction;  // e: 1 points outwards, -1 inwards
  bool fromEdges;   // anchored at the item's edges rather than its centre
};

ArrowLayout LayoutFor(ToolMode tool, float shortSide, double elapsed) {
  switch (tool) {
    case ToolMode::Select: {
      // Settle onto the edges from two units further out.
      const float f = std::max(shortSide / 5, 0.2f);
      return {f, static_cast<float>(2 * std::exp(-elapsed / 300) + 3 * f), 1, true};
    }
    case ToolMode::Move: {
      // Pulse around the centre.
      const float f = shortSide / 10;
      return {f, static_cast<float>(3 * f + f * std::sin(elapsed / 300)), -1, false};
    }
    default: {
      // Scale: settle inwards onto the edges.
      const float f = std::max(shortSide / 6, 0.2f);
      return {f, static_cast<float>(f + f * std::exp(-elapsed / 200)), -1, true};
    }
  }
}

// Four arrows, one beyond each side: names 1 on +x, 2 on -x, 3 on +y, 4 on -y.
void DrawArrows(Renderer& renderer, float w, float h, const ArrowLayout& a) {
  tGLScene& scene = renderer.scene;
  const float ew = a.fromEdges ? w : 0;
  const float eh = a.fromEdges ? h : 0;
  glPushMatrix();
  glTranslatef(ew + a.distance, 0, 0);
  LoadHandleName(renderer, 1);
  scene.DrawQuad(0, 0, a.size * a.direction, a.size, 0);
  glTranslatef(-2 * (ew + a.distance), 0, 0);
  LoadHandleName(renderer, 2);
  scene.DrawQuad(0, 0, -a.size * a.direction, a.size, 0);
  glTranslatef(ew + a.distance, eh + a.distance, 0);
  glRotatef(90, 0, 0, 1);
  LoadHandleName(renderer, 3);
  scene.DrawQuad(0, 0, a.size * a.direction, a.size, 0);
  glRotatef(-90, 0, 0, 1);
  glTranslatef(0, -2 * (eh + a.distance), 0);
  glRotatef(-90, 0, 0, 1);
  LoadHandleName(renderer, 4);
  scene.DrawQuad(0, 0, a.size * a.direction, -a.size, 0);
  glPopMatrix();
}

// A ring of six arrows turning one degree every 100 ms.
void DrawRotateRing(tGLScene& scene, float shortSide, std::uint32_t elapsed) {
  const float f = shortSide / 8;
  glPushMatrix();
  glRotatef(static_cast<float>((elapsed / 100) % 360), 0, 0, 1);
  for (int k = 0; k < 6; ++k) {
    glRotatef(60, 0, 0, 1);
    glPushMatrix();
    glTranslatef(4 * f, 0, 0);
    glRotatef(-90, 0, 0, 1);
    glScalef(1, 0.5f, 1);
    scene.DrawQuad(0, 0, f, f, 0);
    glPopMatrix();
  }
  glPopMatrix();
}

}  // namespace

void DrawSelection(Renderer& renderer, int item) {
  tGLScene& scene = renderer.scene;
  const tCoverItem& it = renderer.program.Cover.Items[item];
  const ToolMode tool = renderer.program.Tool;
  const float w = it.Width;
  const float h = it.Height;
  const float shortSide = std::min(w, h);
  const std::uint32_t elapsed = renderer.program.host.Ticks() - renderer.Pass.HandleClock;

  glColor4f(1, 1, 1, 0.2f);
  scene.SetBlendFunc(6, 7);
  scene.BindTexture(kWhiteSlot);
  DrawItemQuad(scene, it.Face, w, h);

  scene.SetBlendFunc(6, 6);
  glColor4f(1, 0, 0, 1);
  glLineWidth(2);
  glBegin(GL_LINES);
  glVertex3f(w, h, 0);
  glVertex3f(-w, h, 0);
  glVertex3f(w, h, 0);
  glVertex3f(w, -h, 0);
  glVertex3f(-w, -h, 0);
  glVertex3f(w, -h, 0);
  glVertex3f(-w, -h, 0);
  glVertex3f(-w, h, 0);
  glEnd();
  glColor4f(1, 1, 1, 1);

  scene.BindTexture(kPointerSlot);
  scene.SetBlendFunc(6, 6);
  if (tool == ToolMode::Select || tool == ToolMode::Move || tool == ToolMode::Scale) {
    DrawArrows(renderer, w, h, LayoutFor(tool, shortSide, elapsed));
  } else if (tool == ToolMode::Rotate) {
    DrawRotateRing(scene, shortSide, elapsed);
  }

  LoadHandleName(renderer, 10);
  if (tool == ToolMode::Move || tool == ToolMode::Scale || tool == ToolMode::Rotate) {
    scene.SetDepthWrite(true);
    glColor4f(1, 1, 1, 0);  // writes depth, shows nothing
    scene.SetBlendFunc(6, 6);
    scene.BindTexture(kWhiteSlot);
    scene.DrawQuad(0, 0, 10, 10, 0);
  }
}

}  // namespace qe
