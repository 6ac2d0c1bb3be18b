/*
 * Turns View Control input into settings and view changes. Zoom bar moves go through SetZoomBars,
 * which clamps the position, tells the host, and applies the settings again only when the stored
 * position changed. The rotation switches apply the settings again every time. Preset views write
 * their angles straight into the ViewState.
 */
#include "interaction/view_controls.h"

#include <algorithm>
#include <cmath>

#include "app/host.h"
#include "app/program.h"
#include "render/apply_settings.h"
#include "render/renderer.h"

namespace qe {

int ZoomBarFor(double zoom) {
  // Zoom 0.5 gives 100 × 0.7071 = 70.7, which makes bar 71.
  const double position = std::nearbyint(100 * std::sqrt(zoom));
  // A bar can't go beyond its ends, whatever the zoom has become.
  if (!(position >= kZoomBarMin)) return kZoomBarMin;
  return static_cast<int>(std::min(position, static_cast<double>(kZoomBarMax)));
}

void SelectTool(Renderer& renderer, ToolMode tool) {
  renderer.program.Tool = tool;
  if (tool != ToolMode::Camera) renderer.Pass.HandleClock = renderer.program.host.Ticks();
}

void SetZoomBars(Renderer& renderer, int position) {
  position = std::clamp(position, kZoomBarMin, kZoomBarMax);
  const bool moved = position != renderer.Settings.ZoomBar;
  renderer.Settings.ZoomBar = position;
  // The host is told even when nothing moved, so both bars show the clamped value.
  renderer.program.host.ZoomTrackBarsChanged(position);
  if (moved) ReapplySettings(renderer);
}

void ViewControlWheel(Renderer& renderer, int wheelDelta) {
  // Example: a delta of 120 gives 4 steps, and 45 gives 1.5, which rounds to 2.
  const int steps = static_cast<int>(std::nearbyint(static_cast<double>(wheelDelta) / 30));
  SetZoomBars(renderer, renderer.Settings.ZoomBar + steps);
}

void SetAutoRotation(Renderer& renderer, bool on) {
  renderer.Settings.Rotation = on;
  ReapplySettings(renderer);
}

void SetRandomRotation(Renderer& renderer, bool on) {
  renderer.Settings.RandomRotation = on;
  ReapplySettings(renderer);
}

void ShowPresetView(Renderer& renderer, int view) {
  struct Angles {
    double Yaw, Pitch;
    float Spin, Roll;
  };
  static constexpr Angles kViews[kPresetViewCount] = {{180, 0, 0, 0},     {-90, 0, 0, 0},
                                                      {180, 90, 180, 90}, {150, 30, 0, 0},
                                                      {220, 0, 0, 0},     {220, 30, 0, 0}};
  // View numbers start at 1; anything else leaves the view untouched.
  if (view < 1 || view > kPresetViewCount) return;
  const Angles& a = kViews[view - 1];
  ViewState& v = renderer.program.View;
  v.Yaw = a.Yaw;
  v.Pitch = a.Pitch;
  v.Spin = a.Spin;
  v.Roll = a.Roll;
  v.FreeRunning = false;
}

}  // namespace qe
