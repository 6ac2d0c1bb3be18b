/*
 * Moves the camera and the main window's geometry between Program and a cover. ResetView and
 * RestoreView also bring the zoom track bars in step through ZoomChanged. StoreView and
 * RestoreView are counterparts, with RestoreView also setting the drag press snapshot. Saved zeros
 * for the zoom, width and height leave the current values in place.
 */
#include "document/cover_view.h"

#include <cmath>

#include "app/host.h"
#include "app/program.h"

namespace qe {

namespace {

void ZoomChanged(Program& program) {
  program.host.ZoomTrackBarsChanged(ZoomTrackPosition(program.View.Zoom));
}

}  // namespace

// Writing !(zoom >= 0) also rejects NaN, which fails every comparison. The cap of 1e12 keeps
// sqrt(zoom) * 100 at most 1e8, which fits an int. For example, zoom 0.5 gives sqrt 0.7071, times
// 100 is 70.71, which rounds to 71.
int ZoomTrackPosition(double zoom) {
  // A cover file may hold any bits; keep the conversion to int defined.
  if (!(zoom >= 0) || zoom > 1e12) return 0;
  return static_cast<int>(std::lround(std::sqrt(zoom) * 100));
}

void ResetView(Program& program) {
  ViewState& v = program.View;
  v.Spin = 180;
  v.Roll = 0;
  v.Yaw = 0;
  v.Pitch = 0;
  v.PanX = 0;
  v.PanY = 0;
  v.PanZ = 0;
  // This zoom puts the track bars at 71.
  v.Zoom = 0.5;
  ZoomChanged(program);
}

void StoreView(const Program& program, tCover& cover) {
  const ViewState& v = program.View;
  cover.ViewSpin = v.Spin;
  cover.ViewRoll = v.Roll;
  // The double camera values are narrowed to float, so a restored view can differ slightly from
  // the stored one.
  cover.ViewYaw = static_cast<float>(v.Yaw);
  cover.ViewPitch = static_cast<float>(v.Pitch);
  cover.ViewZoom = static_cast<float>(v.Zoom);
  cover.ViewPanX = static_cast<float>(v.PanX);
  cover.ViewPanY = static_cast<float>(v.PanY);
  cover.ViewPanZ = static_cast<float>(v.PanZ);
  cover.WindowWidth = program.Window.Width;
  cover.WindowHeight = program.Window.Height;
  cover.WindowLeft = program.Window.Left;
  cover.WindowTop = program.Window.Top;
}

void RestoreView(Program& program, const tCover& cover) {
  ViewState& v = program.View;
  v.Spin = cover.ViewSpin;
  v.Roll = cover.ViewRoll;
  v.Yaw = cover.ViewYaw;
  v.Pitch = cover.ViewPitch;
  // The press snapshot is set to the restored angles, so it matches the view now shown rather than
  // the one before the cover was loaded.
  program.Drag.PressYaw = cover.ViewYaw;
  program.Drag.PressPitch = cover.ViewPitch;
  program.Drag.PressRoll = cover.ViewRoll;
  program.Drag.PressSpin = cover.ViewSpin;
  // A zero zoom keeps the current zoom, and the track bars are updated either way.
  if (cover.ViewZoom != 0) v.Zoom = cover.ViewZoom;
  ZoomChanged(program);
  v.PanX = cover.ViewPanX;
  v.PanY = cover.ViewPanY;
  v.PanZ = cover.ViewPanZ;
}

void RestoreWindowGeometry(Program& program, const tCover& cover) {
  program.Window.Left = cover.WindowLeft;
  program.Window.Top = cover.WindowTop;
  // Left and Top are always taken, even when 0, while a zero size keeps the current width or
  // height.
  if (cover.WindowWidth != 0) program.Window.Width = cover.WindowWidth;
  if (cover.WindowHeight != 0) program.Window.Height = cover.WindowHeight;
  program.host.WindowGeometryChanged();
}

}  // namespace qe
