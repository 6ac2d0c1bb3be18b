#pragma once
// Whether there is an X display to open the windows on (the drawing surface needs GLX).

namespace qe {

// True when DISPLAY names a display that accepts a connection. Asked before the toolkit starts,
// which would otherwise print its own warnings.
bool DisplayAvailable();

}  // namespace qe
