#pragma once
// The main window's drawing surface, with the closest pixel format the display gives to the one
// quirelle.cfg asks for.

#include "app/config.h"

class wxGLCanvas;
class wxWindow;

namespace qe {

class EventLog;

// Tries the configuration's request first, then the fallbacks, and logs
// "ERROR: Can't set pixel format." when the first could not be had.
wxGLCanvas* CreateFrameCanvas(wxWindow* parent, const PixelConfig& config, EventLog& log);

}  // namespace qe
