#pragma once
// The View Control window's caption names the button under the pointer, and goes back to
// "View Control" once the pointer has left that button.

#include <cstdint>
#include <string>

namespace qe {

struct ButtonRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// What the caption check needs of the window, in screen pixels.
struct CaptionWindowPlace {
  int PointerX = 0;  // the pointer on the screen
  int PointerY = 0;
  int Left = 0;  // the window's outer place and size
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

inline constexpr char kViewControlCaption[] = "View Control";

// The button's name in the caption: "CAMERA" ... "ROTATE" for tool buttons 0 ... 4, "CUSTOM VIEW
// 1" ... "CUSTOM VIEW 6" for the preset buttons 5 ... 10, empty for anything else.
std::string ToolButtonName(int button);

class ViewControlCaption {
 public:
  // The pointer moved over button (-1 for the window itself or a check box) at tick now.
  // Returns the caption.
  std::string PointerOver(int button, ButtonRect rect, std::uint32_t now);
  // Run once per frame: the caption to set when the pointer has left the named button more than
  // 50 ms after the naming, else nothing (empty).
  std::string Check(const CaptionWindowPlace& place, std::uint32_t now);
  // The window lost the focus.
  std::string Deactivated();

  bool ResetPending() const { return resetPending_; }

 private:
  ButtonRect rect_;
  std::uint32_t namedAt_ = 0;
  bool resetPending_ = false;
};

}  // namespace qe
