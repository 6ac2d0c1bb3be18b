#pragma once
// The main window's mouse and keyboard input as the tools read it, free of any window system.

namespace qe {

enum class MouseButton { None, Left, Right, Middle };

// Buttons and modifier keys held while the event happened.
struct ShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Left = false;
  bool Right = false;
  bool Middle = false;
};

struct MouseEvent {
  int X = 0;  // client pixels, y downwards
  int Y = 0;
  MouseButton Button = MouseButton::None;  // the button pressed or released
  ShiftState State;
  int WheelDelta = 0;  // 120 for one notch away from the user
};

}  // namespace qe
