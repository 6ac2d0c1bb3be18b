/*
 * Finds what lies under the pointer in two ways. PickAt redraws one frame in GL selection mode
 * through a small pick region and returns the hit count, and HitName reads names out of the
 * selection buffer. UnprojectAt reads the depth of the frame last drawn and turns it back into a
 * point, using the matrices ItemFrameMatrices builds from the camera and item transforms. PickAt
 * replaces the projection and viewport, so it restores them through FormResize before it returns.
 */
#include "interaction/picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "app/program.h"
#include "render/camera.h"
#include "render/cut_planes.h"
#include "render/item_transform.h"
#include "render/renderer.h"

namespace qe {

int PickAt(Renderer& renderer, int x, int y, const std::function<void()>& drawFrame) {
  const Program& program = renderer.program;
  const ViewState& view = program.View;
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Height is kept at least 1 so the aspect ratio below never divides by zero.
  const int width = std::max(program.ClientWidth, 0);
  const int height = std::max(program.ClientHeight, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // GL window rows count from the bottom and pointer rows from the top, so y is flipped.
  gluPickMatrix(x, program.ClientHeight - y, 4, 4, viewport);
  gluPerspective(view.FieldOfView, static_cast<double>(width) / height, view.NearPlane,
                 view.FarPlane);
  glViewport(0, 0, width, program.ClientHeight);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -9);
  glClear(GL_COLOR_BUFFER_BIT);

  renderer.Pass.PickPass = true;
  drawFrame();
  renderer.Pass.PickPass = false;

  // Leaving selection mode yields the number of hit records, which is negative when the selection
  // buffer overflowed.
  const GLint hits = glRenderMode(GL_RENDER);
  FormResize(renderer);
  return hits;
}

std::uint32_t HitName(std::span<const std::uint32_t> selectBuffer, int i) {
  // This assumes every record holds exactly one name, so records are four words long; for i = 2 it
  // reads word 7.
  const std::size_t word = 4 * static_cast<std::size_t>(i - 1) + 3;
  return i >= 1 && word < selectBuffer.size() ? selectBuffer[word] : 0;
}

FrameMatrices ItemFrameMatrices(Renderer& renderer, int item, bool faceOnly) {
  glMatrixMode(GL_MODELVIEW);
  // The push and the pop below leave the caller's modelview as it was.
  glPushMatrix();
  CameraTransform(renderer);
  if (item >= 0 && item < renderer.program.Cover.ItemCount) ItemTransform(renderer, item, faceOnly);
  // The item's cut planes are meant for its drawing, not for the next frame's background.
  DisableCutPlanes();
  FrameMatrices m;
  glGetIntegerv(GL_VIEWPORT, m.Viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, m.Modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, m.Projection);
  glPopMatrix();
  return m;
}

Point3 UnprojectAt(Renderer& renderer, int x, int y) {
  const Program& program = renderer.program;
  const FrameMatrices m =
      ItemFrameMatrices(renderer, program.SelectedItem,
                        program.Tool == ToolMode::Move || program.Tool == ToolMode::Rotate);
  // The viewport height flips the row; with height 600, pointer row 0 reads window row 599.
  const int windowY = m.Viewport[3] - y - 1;
  GLfloat depth = 1;
  glReadPixels(x, windowY, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  Point3 point;
  gluUnProject(x, windowY, depth, m.Modelview, m.Projection, m.Viewport, &point.x, &point.y,
               &point.z);
  return point;
}

}  // namespace qe
