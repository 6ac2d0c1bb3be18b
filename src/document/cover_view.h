#pragma once
// The camera and the main window's geometry as a cover keeps them.

#include "document/cover.h"

namespace qe {

struct Program;

// round(sqrt(zoom) * 100), the zoom track bars' position; 0 for a zoom that is not a number
// of at least 0.
int ZoomTrackPosition(double zoom);

// The camera of a new cover: Spin 180, the other angles and the pans 0, Zoom 0.5.
void ResetView(Program& program);

// Copies the camera (narrowed to single) and the main window's geometry into the cover.
void StoreView(const Program& program, tCover& cover);

// Takes the camera back from the cover, and the press snapshot with it. A saved zoom of 0
// keeps the current zoom.
void RestoreView(Program& program, const tCover& cover);

// Places the main window as the cover says; a saved width or height of 0 keeps the current one.
void RestoreWindowGeometry(Program& program, const tCover& cover);

}  // namespace qe
