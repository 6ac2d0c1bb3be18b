#pragma once
// Where the tool windows go around the main window.

#include "app/host.h"
#include "app/program.h"

namespace qe {

// The left edge that puts a window of this width against the screen's right edge.
inline int TopRightLeft(const ScreenSize& screen, int width) {
  return screen.Width - width;
}

// A tool window whose left edge lies left of the main window's right edge may cover the
// picture; it is hidden while a high-quality picture is made.
inline bool CoversMainWindowFromRight(int toolLeft, const WindowGeometry& main) {
  return toolLeft < main.Left + main.Width;
}

// The View Control window's top: just under the main window, kept on the screen.
inline int ViewControlTop(const ScreenSize& screen, int mainHeight, int ownHeight) {
  return mainHeight < screen.Height - ownHeight ? mainHeight : screen.Height - ownHeight;
}

// The View Control window may cover the picture when its top lies above the main window's
// bottom edge.
inline bool CoversMainWindowFromBelow(int toolTop, const WindowGeometry& main) {
  return toolTop < main.Top + main.Height;
}

}  // namespace qe
