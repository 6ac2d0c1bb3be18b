/*
 * Checks for an X display by opening a connection to the display that DISPLAY names, then closing
 * it at once.
 */
#include "ui/display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace qe {

bool DisplayAvailable() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  Display* display = XOpenDisplay(name);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace qe
