#pragma once
// The main window's mouse and keys: turning the camera, picking, moving, scaling and rotating
// the selected item, zooming and panning. The window turns its events into MouseEvent records
// and calls these; the GL context must be current, with the last frame drawn bound for reading.

#include <cstdint>
#include <functional>
#include <span>

#include "interaction/mouse_event.h"

namespace qe {

struct Renderer;

enum class Key { Escape, Space, CtrlEnter, Other };

class MouseTools {
 public:
  MouseTools(Renderer& renderer, std::span<const std::uint32_t> selectBuffer);
  MouseTools(const MouseTools&) = delete;
  MouseTools& operator=(const MouseTools&) = delete;

  // One whole frame through the normal frame, not shown: the selection frame of PickAt. Draws
  // with PaintFrame unless the front end has its own way.
  std::function<void()> DrawFrame;
  // "s": a screenshot of the picture shown.
  std::function<void()> TakeScreenshot;
  // Esc: the main window closes.
  std::function<void()> CloseMainWindow;

  void FormMouseDown(const MouseEvent& event);
  void FormMouseMove(const MouseEvent& event);
  void FormMouseUp();
  void FormMouseWheel(const MouseEvent& event);
  void FormKeyDown(Key key);
  void FormKeyPress(char32_t character);

  // The smallest near plane the wheel leaves: the perspective needs it positive.
  static constexpr double kNearPlaneMin = 0.05;

 private:
  bool HasSelection() const;
  void SelectPress(int x, int y);
  void ScalePress(int x, int y);
  void MoveItem(const MouseEvent& event);
  void ScaleItem(const MouseEvent& event);
  void RotateItem(const MouseEvent& event);

  Renderer& renderer_;
  std::span<const std::uint32_t> selectBuffer_;
};

}  // namespace qe
