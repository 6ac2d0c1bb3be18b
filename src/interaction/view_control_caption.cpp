/*
 * Tracks which View Control button the caption names. PointerOver sets the caption and remembers
 * the button's rectangle and the tick. Check, polled every frame, gives back the plain caption
 * once the pointer lies outside that rectangle, and Deactivated gives it back at once.
 */
#include "interaction/view_control_caption.h"

#include <array>

namespace qe {

std::string ToolButtonName(int button) {
  static const std::array<const char*, 5> kTools = {"CAMERA", "SELECT", "MOVE", "SCALE", "ROTATE"};
  if (button >= 0 && button < 5) return kTools[button];
  // Buttons 5 to 10 become CUSTOM VIEW 1 to 6, so button 7 is view 3.
  if (button >= 5 && button < 11) return "CUSTOM VIEW " + std::to_string(button - 4);
  return "";
}

std::string ViewControlCaption::PointerOver(int button, ButtonRect rect, std::uint32_t now) {
  const std::string name = ToolButtonName(button);
  // An unnamed button sets no reset and keeps the remembered rectangle.
  if (name.empty()) return kViewControlCaption;
  rect_ = rect;
  namedAt_ = now;
  resetPending_ = true;
  return std::string(kViewControlCaption) + " :: " + name;
}

std::string ViewControlCaption::Check(const CaptionWindowPlace& place, std::uint32_t now) {
  // The unsigned subtraction keeps the 50-tick wait right even when the tick counter wraps.
  if (!resetPending_ || now - namedAt_ <= 50) return "";
  // Client coordinates, roughly: the whole frame is taken to lie left of and above the client.
  const int x = place.PointerX - place.Left - (place.Width - place.ClientWidth);
  const int y = place.PointerY - place.Top - (place.Height - place.ClientHeight);
  if (x < rect_.Left || x > rect_.Left + rect_.Width || y < rect_.Top ||
      y > rect_.Top + rect_.Height) {
    resetPending_ = false;
    return kViewControlCaption;
  }
  return "";
}

std::string ViewControlCaption::Deactivated() {
  return kViewControlCaption;
}

}  // namespace qe
