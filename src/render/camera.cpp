/*
 * Sets the main window's projection and the per-frame scene transform. FormResize leaves the
 * modelview at the frame's base, and CameraTransform multiplies onto whatever modelview is
 * current.
 */
#include "render/camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "app/program.h"
#include "render/renderer.h"

namespace qe {

void FormResize(Renderer& renderer) {
  const ViewState& view = renderer.program.View;
  const int width = std::max(renderer.program.ClientWidth, 0);
  const int height = std::max(renderer.program.ClientHeight, 1);
  glViewport(0, 0, width, renderer.program.ClientHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // For example, 800 x 600 gives an aspect of 1.333. Height is clamped to 1, so a zero height
  // cannot divide by zero.
  gluPerspective(view.FieldOfView, static_cast<double>(width) / height, view.NearPlane,
                 view.FarPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -9);
  renderer.program.host.Invalidate();
}

void CameraTransform(Renderer& renderer) {
  const ViewState& view = renderer.program.View;
  const tCover& cover = renderer.program.Cover;
  // Zoom comes first, so it scales everything after it. The proportions come last, so unequal
  // sizes stretch the object along its own axes, not the screen's.
  glScaled(view.Zoom, view.Zoom, view.Zoom);
  glTranslated(view.PanX, view.PanY, view.PanZ);
  glRotated(view.Pitch, 1, 0, 0);
  glRotated(view.Yaw, 0, 1, 0);
  glRotated(view.Spin, 0, 1, 0);
  glRotated(view.Roll, 0, 0, 1);
  glScaled(cover.SizeX, cover.SizeY, cover.SizeZ);
}

}  // namespace qe
