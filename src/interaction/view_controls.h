#pragma once
// What the View Control window forwards: the tool, the zoom bars, the rotation switches and the
// preset views. The window holds no state of its own; the settings store does.

#include <optional>
#include <string>

#include "interaction/view_state.h"

namespace qe {

struct Renderer;

inline constexpr int kZoomBarMin = 1;
inline constexpr int kZoomBarMax = 200;

// The zoom bar position that shows a zoom: 100 * sqrt(zoom), rounded half to even.
int ZoomBarFor(double zoom);

// The tool of the main window's mouse; any tool but Camera restarts the selected item's handle
// animation.
void SelectTool(Renderer& renderer, ToolMode tool);

// Both zoom bars move to position (kept within the bars' range). When that changes the
// settings' position, the settings are applied again, so Zoom becomes (position / 100)^2. Needs
// the GL context current.
void SetZoomBars(Renderer& renderer, int position);

// The wheel over the View Control window: the bar moves by delta / 30, rounded half to even.
void ViewControlWheel(Renderer& renderer, int wheelDelta);

// "Auto Rotation" and "Random Rotation": the settings take the state and are applied again.
// Needs the GL context current.
void SetAutoRotation(Renderer& renderer, bool on);
void SetRandomRotation(Renderer& renderer, bool on);

// The six preset views, 1 ... 6 in button order: each sets Yaw, Pitch, Spin and Roll and stops
// the free run until the next mouse move.
inline constexpr int kPresetViewCount = 6;
void ShowPresetView(Renderer& renderer, int view);

}  // namespace qe
