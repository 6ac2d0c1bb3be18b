/*
 * Turns mouse and key events into changes of the view, the selection and the selected item.
 * FormMouseDown records the press position, the view angles and the item's angle in the program's
 * DragState. It also arms the Move or Scale drag, or picks an item with the Select tool.
 * FormMouseMove measures every change from that recorded press: it turns, rolls or pans the
 * camera, sets the flick spin speed and calls the three item editors. Each editor returns early
 * unless its own tool is active. FormMouseUp disarms the drags, so the same gesture needs a press
 * before any moves.
 */
#include "interaction/mouse_tools.h"

#include <cmath>

#include "app/host.h"
#include "app/program.h"
#include "interaction/picking.h"
#include "interaction/view_controls.h"
#include "render/camera.h"
#include "render/paint_frame.h"
#include "render/renderer.h"
#include "textures/edit_item_window.h"

namespace qe {

namespace {

// The item names of a selection frame are item index + 1; the shell's name gives 39.
constexpr int kShellCandidate = 39;

bool IsItem(const Program& program, int i) {
  return i >= 0 && i < program.Cover.ItemCount;
}

}  // namespace

// DrawFrame paints a whole frame. Picking runs it in selection mode to fill selectBuffer_.
MouseTools::MouseTools(Renderer& renderer, std::span<const std::uint32_t> selectBuffer)
    : DrawFrame([&renderer] { PaintFrame(renderer); }),
      renderer_(renderer),
      selectBuffer_(selectBuffer) {}

bool MouseTools::HasSelection() const {
  return IsItem(renderer_.program, renderer_.program.SelectedItem);
}

void MouseTools::FormMouseDown(const MouseEvent& event) {
  Program& program = renderer_.program;
  DragState& drag = program.Drag;
  // The middle button has no release check during moves, and it holds camera turning until
  // FormMouseUp.
  if (event.Button == MouseButton::Middle) drag.MiddleDown = true;
  if (event.Button == MouseButton::Left) {
    drag.LeftDown = true;
    drag.PressTick = program.host.Ticks();
    // The unprojected press point is the origin against which MoveItem measures the drag.
    if (program.Tool == ToolMode::Move && program.Cover.ItemCount >= 1) {
      drag.MoveArmed = true;
      const Point3 p = UnprojectAt(renderer_, event.X, event.Y);
      drag.PressPoint[0] = p.x;
      drag.PressPoint[1] = p.y;
      drag.PressPoint[2] = p.z;
      if (HasSelection()) {
        drag.PressItemX = program.Cover.Items[program.SelectedItem].PosX;
        drag.PressItemY = program.Cover.Items[program.SelectedItem].PosY;
      }
    }
  }
  drag.PressX = event.X;
  drag.PressY = event.Y;
  drag.PressYaw = static_cast<float>(program.View.Yaw);
  drag.PressPitch = static_cast<float>(program.View.Pitch);
  drag.PressRoll = program.View.Roll;
  if (HasSelection()) drag.PressAngle = program.Cover.Items[program.SelectedItem].Angle;

  if (program.Tool == ToolMode::Select) SelectPress(event.X, event.Y);
  if (program.Tool == ToolMode::Scale) ScalePress(event.X, event.Y);
}

// With several hits the second record decides; a third wins over the shell or over the item
// already selected, so repeated clicks reach an item lying under another.
void MouseTools::SelectPress(int x, int y) {
  Program& program = renderer_.program;
  const int hits = PickAt(renderer_, x, y, DrawFrame);
  const int selected = program.SelectedItem;
  int candidate = selected;
  // Example: three hits named 1, 2 and 3 while item 1 is selected. Record 2 makes the candidate 1,
  // which is the selection, so record 3 makes it 2. Name 0 is skipped in records 1 and 2.
  for (int i = 1; i <= hits; ++i) {
    const int name = static_cast<int>(HitName(selectBuffer_, i));
    if (hits == 1 && name != 0) candidate = name - 1;
    if (hits > 1 && i == 2 && name != 0) candidate = name - 1;
    if (i == 3 && candidate == kShellCandidate) candidate = name - 1;
    if (i == 3 && candidate == selected) candidate = name - 1;
    renderer_.Pass.HandleClock = program.host.Ticks();
  }
  // A pick that finds no item keeps the current selection and does not update the window.
  if (!IsItem(program, candidate)) return;
  FillItemWindow(program, candidate);
  program.SelectedItem = candidate;
  program.host.ItemSelected(candidate);
}

void MouseTools::ScalePress(int x, int y) {
  DragState& drag = renderer_.program.Drag;
  const int hits = PickAt(renderer_, x, y, DrawFrame);
  drag.ActiveHandle = 0;
  // When several hits carry a handle name from 1 to 9, the last one wins.
  for (int i = 1; i <= hits; ++i) {
    const std::uint32_t name = HitName(selectBuffer_, i);
    if (name > 0 && name < 10) drag.ActiveHandle = static_cast<int>(name);
  }
  // A miss sets ActiveHandle to 0 but does not clear ScaleArmed; only FormMouseUp does that.
  if (drag.ActiveHandle >= 1 && drag.ActiveHandle <= 9) drag.ScaleArmed = true;
}

void MouseTools::FormMouseMove(const MouseEvent& event) {
  Program& program = renderer_.program;
  ViewState& view = program.View;
  DragState& drag = program.Drag;
  const ToolMode tool = program.Tool;
  const ShiftState& held = event.State;

  // Refills the Edit Item window whenever it shows a different item than the one selected, for
  // example after a selection made elsewhere.
  if (HasSelection() &&
      (!program.EditItem.Filled || program.SelectedItem != program.EditItem.EditedIndex))
    FillItemWindow(program, program.SelectedItem);

  // One pixel is one degree.
  const bool cameraTool = tool == ToolMode::Camera || tool == ToolMode::Select;
  const bool itemTool = tool == ToolMode::Move || tool == ToolMode::Rotate;
  if ((cameraTool && held.Left) || (itemTool && held.Right)) {
    // While the middle button pans, dragging does not turn the camera.
    if (!drag.MiddleDown) {
      view.Yaw = (event.X - drag.PressX) + drag.PressYaw;
      view.Pitch = (event.Y - drag.PressY) + drag.PressPitch;
      view.FreeRunning = false;
    }
  } else {
    view.FreeRunning = true;
  }

  MoveItem(event);
  ScaleItem(event);
  RotateItem(event);

  if (held.Right) {
    if (cameraTool) {
      view.Roll = static_cast<float>((event.X - drag.PressX) + drag.PressRoll);
      view.FreeRunning = false;
    } else {
      view.FreeRunning = true;
    }
  }

  // The object's centre follows the pointer, 100 pixels per unit, over the whole window.
  if (held.Shift || drag.MiddleDown) {
    // Example: in an 800-pixel-wide window, a pointer at x 500 gives PanX 1.0.
    view.PanX = static_cast<double>(event.X - program.Window.Width / 2) / 100;
    view.PanY = static_cast<double>(program.Window.Height / 2 - event.Y) / 100;
  }

  // A quick flick leaves the object spinning at the gesture's speed, in pixels per millisecond.
  if (drag.LeftDown) {
    const double dx = event.X - drag.PressX;
    const double dy = event.Y - drag.PressY;
    // Unsigned subtraction stays correct when the tick counter wraps. The + 1 avoids division by
    // zero. Example: a 30 by 40 pixel move in 49 ms gives 50 / 50 = 1.0.
    const std::uint32_t elapsed = program.host.Ticks() - drag.PressTick;
    view.SpinSpeed = static_cast<float>(std::sqrt(dx * dx + dy * dy) / (elapsed + 1.0));
    program.host.Invalidate();
  }
}

void MouseTools::MoveItem(const MouseEvent& event) {
  Program& program = renderer_.program;
  const DragState& drag = program.Drag;
  if (program.Tool != ToolMode::Move || !drag.MoveArmed || !event.State.Left || !HasSelection())
    return;
  // Points on or outside the client edge leave the item where it is.
  if (!(event.X > 0 && event.X < program.ClientWidth && event.Y > 0 &&
        event.Y < program.ClientHeight))
    return;
  const Point3 p = UnprojectAt(renderer_, event.X, event.Y);
  tCoverItem& item = program.Cover.Items[program.SelectedItem];
  // The item's X moves against the unprojected X change, and its Y moves with the Y change.
  item.PosX = static_cast<float>(drag.PressItemX - (p.x - drag.PressPoint[0]));
  item.PosY = static_cast<float>(drag.PressItemY + (p.y - drag.PressPoint[1]));
  WriteItemEdit(program, ItemControl::Edit2, item.PosX);
  WriteItemEdit(program, ItemControl::Edit3, item.PosY);
}

void MouseTools::ScaleItem(const MouseEvent& event) {
  Program& program = renderer_.program;
  const DragState& drag = program.Drag;
  if (program.Tool != ToolMode::Scale || !drag.ScaleArmed || !HasSelection()) return;
  const Point3 p = UnprojectAt(renderer_, event.X, event.Y);
  const tCoverItem& item = program.Cover.Items[program.SelectedItem];
  double w = item.Width;
  double h = item.Height;
  // The right button keeps the item's proportions; a flat item has none to keep.
  if (event.State.Right && w != 0 && h != 0) {
    switch (drag.ActiveHandle) {
      case 1:
        h = p.x * h / w;
        break;
      case 2:
        h = -p.x * h / w;
        break;
      case 3:
        w = p.y * w / h;
        break;
      case 4:
        w = -p.y * w / h;
        break;
      default:
        break;
    }
  }
  // Handles 1 and 2 set the width from the pointer's X, and handles 3 and 4 set the height from
  // its Y, negated on the opposite side. Other handles change neither side.
  switch (drag.ActiveHandle) {
    case 1:
      w = p.x;
      break;
    case 2:
      w = -p.x;
      break;
    case 3:
      h = p.y;
      break;
    case 4:
      h = -p.y;
      break;
    default:
      break;
  }
  // The new sizes go to the Edit Item window's fields; the item itself is not written here.
  WriteItemEdit(program, ItemControl::Edit4, w);
  WriteItemEdit(program, ItemControl::Edit5, h);
}

void MouseTools::RotateItem(const MouseEvent& event) {
  Program& program = renderer_.program;
  if (program.Tool != ToolMode::Rotate || !event.State.Left || !HasSelection()) return;
  // Rounds to a whole degree. Example: a drag of -400 pixels from angle 30 gives -370, and the
  // fmod below turns that into -10.
  const double turned = std::nearbyint((event.X - program.Drag.PressX) +
                                       static_cast<double>(program.Drag.PressAngle));
  // The remainder keeps the dividend's sign: -359 ... 359.
  const double angle = std::fmod(turned, 360.0);
  tCoverItem& item = program.Cover.Items[program.SelectedItem];
  item.Angle = static_cast<float>(angle);
  WriteItemEdit(program, ItemControl::Edit6, item.Angle);
}

void MouseTools::FormMouseUp() {
  DragState& drag = renderer_.program.Drag;
  drag.LeftDown = false;
  drag.MoveArmed = false;
  drag.ScaleArmed = false;
  // Clearing MiddleDown here is what frees camera turning again.
  drag.MiddleDown = false;
}

void MouseTools::FormMouseWheel(const MouseEvent& event) {
  ViewState& view = renderer_.program.View;
  if (event.WheelDelta == 0) return;
  const bool up = event.WheelDelta > 0;
  if (event.State.Left) {
    // The near plane never drops below kNearPlaneMin. FormResize applies the changed plane to the
    // projection.
    view.NearPlane = std::max(view.NearPlane + (up ? 0.05 : -0.05), kNearPlaneMin);
    FormResize(renderer_);
    return;
  }
  // The zoom steps are not inverses: one notch up and one down leaves 1.1 * 0.9 = 0.99 of the
  // zoom.
  view.Zoom *= up ? 1.1 : 0.9;
  SetZoomBars(renderer_, ZoomBarFor(view.Zoom));
}

void MouseTools::FormKeyDown(Key key) {
  Program& program = renderer_.program;
  ViewState& view = program.View;
  switch (key) {
    case Key::Escape:
      if (CloseMainWindow) CloseMainWindow();
      break;
    case Key::Space:
      // Space stops a spinning object and remembers its speed, then resumes at that speed. If the
      // saved speed is 0, nothing spins.
      if (view.SpinSpeed != 0) {
        view.SavedSpinSpeed = view.SpinSpeed;
        view.SpinSpeed = 0;
      } else {
        view.SpinSpeed = view.SavedSpinSpeed;
      }
      break;
    case Key::CtrlEnter:
      program.HiddenChecksVisible = true;
      program.host.HiddenChecksShown();
      break;
    case Key::Other:
      break;
  }
}

void MouseTools::FormKeyPress(char32_t character) {
  ViewState& view = renderer_.program.View;
  if (character == U'+') view.Zoom *= 1.1;
  if (character == U'-') view.Zoom *= 0.9;
  // The zoom bars are refreshed on every key press, including keys that changed nothing.
  SetZoomBars(renderer_, ZoomBarFor(view.Zoom));
  if (character == U's' && TakeScreenshot) TakeScreenshot();
}

}  // namespace qe
