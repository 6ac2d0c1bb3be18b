/*
 * Drives the mouse and keyboard tools through the ToolsTest fixture. Items are placed on the front
 * with AddFrontItem, and DrawFrame is called wherever a test must click on an item so Project can
 * find it. Events go in as Press, MoveTo and Release. Results are read from program_, the frame's
 * settings and the calls the RecordingHost records, covering item selection, moving, scaling and
 * rotating, view turns, pans, zoom and the key commands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interaction/view_controls.h"
#include "render/renderer.h"
#include "textures/edit_item_window.h"
#include "textures/edit_number.h"
#include "tools_fixture.h"

namespace qe::test {
namespace {

bool Called(const RecordingHost& host, const std::string& call) {
  return std::find(host.Calls.begin(), host.Calls.end(), call) != host.Calls.end();
}

TEST_F(ToolsTest, SelectClicksPickTheItemUnderThePointerAndKeepTheSelectionOnEmptySpace) {
  const int items[] = {AddFrontItem(-1.2f, 0.5f, 0.3f, 0.3f), AddFrontItem(0, -0.5f, 0.3f, 0.3f),
                       AddFrontItem(1.2f, 0.8f, 0.3f, 0.3f)};
  SelectTool(frame(), ToolMode::Select);
  DrawFrame();
  // Clicking in the order 2, 0, 1 shows that the pick follows the pointer, not the order in which
  // the items were added.
  for (const int i : {2, 0, 1}) {
    host_.Calls.clear();
    Press(MouseButton::Left, Project(items[i], 0, 0), Left());
    Release();
    EXPECT_EQ(program_.SelectedItem, i);
    EXPECT_TRUE(Called(host_, "selected " + std::to_string(i)));
    EXPECT_EQ(program_.EditItem.EditedIndex, i);
    EXPECT_EQ(program_.EditItem.Edit2, FormatEditNumber(program_.Cover.Items[i].PosX));
  }
  // The background keeps item 1 and shows it again in the Edit Item window.
  host_.Calls.clear();
  Press(MouseButton::Left, {5, 5}, Left());
  EXPECT_EQ(program_.SelectedItem, 1);
  EXPECT_TRUE(Called(host_, "edit item"));
}

TEST_F(ToolsTest, RepeatedClicksReachAnItemLyingUnderAnother) {
  AddFrontItem(0, 0, 0.5f, 0.5f);
  AddFrontItem(0, 0, 0.4f, 0.4f);
  SelectTool(frame(), ToolMode::Select);
  DrawFrame();
  const ScreenPoint centre = Project(0, 0, 0);
  std::string picked;
  // Both items cover the centre, and each click there moves on to the next item under it, so four
  // clicks pick 0, 1, 0, 1.
  for (int click = 0; click < 4; ++click) {
    Press(MouseButton::Left, centre, Left());
    Release();
    picked += std::to_string(program_.SelectedItem);
  }
  EXPECT_EQ(picked, "0101");
}

TEST_F(ToolsTest, MoveDragKeepsTheItemUnderThePointerWithinTheClientArea) {
  const int i = AddFrontItem(0.2f, -0.3f, 0.4f, 0.3f);
  program_.SelectedItem = i;
  SelectTool(frame(), ToolMode::Move);
  DrawFrame();
  const ScreenPoint start = Project(i, 0, 0);
  Press(MouseButton::Left, start, Left());
  const ScreenPoint target{start.x + 40, start.y - 25};
  MoveTo(target, Left());
  const tCoverItem& item = program_.Cover.Items[i];
  EXPECT_NE(item.PosX, 0.2f);
  EXPECT_NE(item.PosY, -0.3f);
  EXPECT_EQ(program_.EditItem.Edit2, FormatEditNumber(item.PosX));
  EXPECT_EQ(program_.EditItem.Edit3, FormatEditNumber(item.PosY));
  EXPECT_TRUE(program_.Flags.ApplyPending);
  // The item's centre now shows where the pointer went.
  const ScreenPoint now = Project(i, 0, 0);
  // A pixel and a half of slack allows for Press and MoveTo rounding points to whole pixels.
  EXPECT_NEAR(now.x, target.x, 1.5);
  EXPECT_NEAR(now.y, target.y, 1.5);

  // Outside the client area the item stays.
  const float x = item.PosX;
  MoveTo({-3, target.y}, Left());
  MoveTo({target.x, kHeight + 5.0}, Left());
  EXPECT_EQ(item.PosX, x);
  // After the release a move changes nothing.
  Release();
  MoveTo(start, Left());
  EXPECT_EQ(item.PosX, x);
}

TEST_F(ToolsTest, ScaleHandleOneWithTheRightButtonKeepsTheProportions) {
  const int i = AddFrontItem(0, 0, 0.5f, 0.25f);
  program_.SelectedItem = i;
  SelectTool(frame(), ToolMode::Scale);
  DrawFrame();
  // Right after the tool was chosen the +x handle sits two handle sizes beyond the edge.
  const double handleSize = std::max(0.25 / 6, 0.2);
  Press(MouseButton::Right, Project(i, 0.5 + 2 * handleSize, 0), Right());
  EXPECT_TRUE(program_.Drag.ScaleArmed);
  EXPECT_EQ(program_.Drag.ActiveHandle, 1);
  // The right button keeps height / width at the item's 0.25 / 0.5 while the width follows the
  // pointer to about 0.8.
  MoveTo(Project(i, 0.8, 0.1), Right());
  const double w = std::stod(program_.EditItem.Edit4);
  const double h = std::stod(program_.EditItem.Edit5);
  EXPECT_NEAR(w, 0.8, 0.03);
  EXPECT_NEAR(h / w, 0.5, 0.001);
  // The item itself changes only when the frame applies the window.
  EXPECT_EQ(program_.Cover.Items[i].Width, 0.5f);
  DrawFrame();
  EXPECT_FLOAT_EQ(program_.Cover.Items[i].Width, std::stof(program_.EditItem.Edit4));

  // Left button: handle 3 sets the height alone.
  Release();
  // A left press where no handle sits disarms the scale drag.
  Press(MouseButton::Left, {5, 5}, Left());
  EXPECT_FALSE(program_.Drag.ScaleArmed);
}

TEST_F(ToolsTest, RotateTurnsByWholeDegreesKeepingTheSignOfTheTurn) {
  const int i = AddFrontItem(0, 0, 0.4f, 0.4f);
  program_.SelectedItem = i;
  SelectTool(frame(), ToolMode::Rotate);
  DrawFrame();
  struct Case {
    int dx;
    float angle;
    const char* edit;
  } cases[] = {{370, 10, "10"}, {-30, -30, "-30"}, {-400, -40, "-40"}, {0, 0, "0"}};
  // The cases expect the horizontal drag in degrees, less whole turns, with its sign kept: 370
  // gives 10, -400 gives -40, and -30 stays.
  for (const Case& c : cases) {
    program_.Cover.Items[i].Angle = 0;
    Press(MouseButton::Left, {20, 100}, Left());
    MoveTo({20.0 + c.dx, 100}, Left());
    Release();
    EXPECT_EQ(program_.Cover.Items[i].Angle, c.angle) << c.dx;
    EXPECT_EQ(program_.EditItem.Edit6, c.edit) << c.dx;
  }
}

TEST_F(ToolsTest, ItemToolsDoNothingWithoutASelection) {
  AddFrontItem(0, 0, 0.4f, 0.4f);
  program_.SelectedItem = -1;
  for (const ToolMode tool : {ToolMode::Move, ToolMode::Scale, ToolMode::Rotate}) {
    SelectTool(frame(), tool);
    DrawFrame();
    Press(MouseButton::Left, {200, 150}, Left());
    MoveTo({260, 170}, Left());
    Release();
  }
  EXPECT_EQ(program_.Cover.Items[0].PosX, 0);
  EXPECT_EQ(program_.Cover.Items[0].Angle, 0);
  EXPECT_FALSE(program_.Flags.ApplyPending);
}

TEST_F(ToolsTest, DraggingTurnsTheViewByTheTool) {
  struct Case {
    ToolMode tool;
    ShiftState held;
    bool turns;
    bool rolls;
    bool freeRunning;  // after the move
  } cases[] = {
      {ToolMode::Camera, Left(), true, false, false},
      {ToolMode::Select, Left(), true, false, false},
      {ToolMode::Camera, Right(), false, true, false},
      {ToolMode::Move, Right(), true, false, true},
      {ToolMode::Rotate, Right(), true, false, true},
      {ToolMode::Scale, Right(), false, false, true},
      {ToolMode::Move, Left(), false, false, true},
  };
  // The drag from (100, 100) to (130, 80) is 30 right and 20 up, so a turn gives yaw 10 + 30 = 40
  // and pitch 5 - 20 = -15, and a roll adds the 30.
  for (const Case& c : cases) {
    program_.View.Yaw = 10;
    program_.View.Pitch = 5;
    program_.View.Roll = 0;
    SelectTool(frame(), c.tool);
    Press(c.held.Left ? MouseButton::Left : MouseButton::Right, {100, 100}, c.held);
    MoveTo({130, 80}, c.held);
    Release();
    const int tool = static_cast<int>(c.tool);
    EXPECT_EQ(program_.View.Yaw, c.turns ? 40 : 10) << tool;
    EXPECT_EQ(program_.View.Pitch, c.turns ? -15 : 5) << tool;
    EXPECT_EQ(program_.View.Roll, c.rolls ? 30 : 0) << tool;
    EXPECT_EQ(program_.View.FreeRunning, c.freeRunning) << tool;
  }
  // A move without buttons lets the rotation run again.
  MoveTo({10, 10}, {});
  EXPECT_TRUE(program_.View.FreeRunning);
}

TEST_F(ToolsTest, ShiftOrTheMiddleButtonPansOverTheWholeWindow) {
  ShiftState shift;
  shift.Shift = true;
  // The pan is measured from the centre of the 410 × 340 outer window, 100 pixels to a unit, y
  // upwards: (305 - 205) / 100 = 1.0 and (170 - 32) / 100 = 1.38.
  MoveTo({305, 32}, shift);  // the window is 410 x 340
  EXPECT_DOUBLE_EQ(program_.View.PanX, 1.0);
  EXPECT_DOUBLE_EQ(program_.View.PanY, 1.38);
  Press(MouseButton::Middle, {0, 0});
  // Held down, the middle button pans with no Shift: (105, 170) gives -1.0 and 0.0.
  MoveTo({105, 170}, {});
  EXPECT_DOUBLE_EQ(program_.View.PanX, -1.0);
  EXPECT_DOUBLE_EQ(program_.View.PanY, 0.0);
  Release();
  MoveTo({5, 5}, {});
  EXPECT_DOUBLE_EQ(program_.View.PanX, -1.0);
}

TEST_F(ToolsTest, AFlickLeavesTheObjectSpinningAtTheGesturesSpeed) {
  host_.Now = 1000;
  Press(MouseButton::Left, {100, 100}, Left());
  host_.Now = 1049;
  // The speed fits pixels / (elapsed ms + 1): hypot(30, 40) = 50 pixels over 49 ms gives 50 / 50 =
  // 1.0.
  MoveTo({130, 140}, Left());  // 50 pixels in 49 ms
  EXPECT_FLOAT_EQ(program_.View.SpinSpeed, 1.0f);
  // The tick counter may wrap between press and move.
  host_.Now = 0xFFFFFFF0u;
  Press(MouseButton::Left, {0, 0}, Left());
  // Unsigned subtraction gives 0x13 - 0xFFFFFFF0 = 35, so 36 pixels / 36 is 1.0 again.
  host_.Now = 0x13;  // 35 ms later
  MoveTo({36, 0}, Left());
  EXPECT_FLOAT_EQ(program_.View.SpinSpeed, 1.0f);
}

TEST_F(ToolsTest, ZoomKeysAndWheelMoveBothBarsWhichQuantiseTheZoom) {
  DrawFrame();
  // The zoom values fit (bar / 100)²: bar 74 is 0.5476, and each '+' moves the bar 3 steps; the
  // zoom of 0.5 has not yet been set from bar 71.
  ASSERT_EQ(frame().Settings.ZoomBar, 71);
  ASSERT_EQ(program_.View.Zoom, 0.5);
  tools().FormKeyPress(U'+');
  EXPECT_EQ(frame().Settings.ZoomBar, 74);
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.5476);
  EXPECT_TRUE(Called(host_, "zoom 74"));

  MouseEvent wheel;
  wheel.WheelDelta = -120;
  tools().FormMouseWheel(wheel);  // 0.5476 * 0.9 = 0.49284: bar 70
  // sqrt(0.49284) ≈ 0.702 rounds to bar 70, and the zoom is set back from it to 0.49.
  EXPECT_EQ(frame().Settings.ZoomBar, 70);
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.49);

  // Any character sets the bar; one that doesn't move it leaves the zoom as it is.
  program_.View.Zoom = 0.4905;
  // sqrt(0.4905) ≈ 0.7004 still gives bar 70.
  tools().FormKeyPress(U'x');
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.4905);

  // At the bars' end the zoom goes on growing.
  SetZoomBars(frame(), 200);
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 4.0);
  // At bar 200 (zoom 4.0) each '+' multiplies the zoom by 1.1 instead: 4.0 × 1.1 × 1.1 = 4.84.
  tools().FormKeyPress(U'+');
  tools().FormKeyPress(U'+');
  EXPECT_EQ(frame().Settings.ZoomBar, 200);
  EXPECT_NEAR(program_.View.Zoom, 4.84, 1e-12);

  // The View Control window's wheel: 4 steps a notch.
  SetZoomBars(frame(), 71);
  // -120 is four steps down, 71 to 67, so the zoom becomes 0.67² = 0.4489.
  ViewControlWheel(frame(), -120);
  EXPECT_EQ(frame().Settings.ZoomBar, 67);
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.4489);
  ViewControlWheel(frame(), 45);  // 1.5 steps: halves to even
  EXPECT_EQ(frame().Settings.ZoomBar, 69);
}

TEST_F(ToolsTest, TheWheelWithTheLeftButtonMovesTheNearPlaneAndStopsAboveZero) {
  MouseEvent wheel;
  wheel.State = Left();
  wheel.WheelDelta = 120;
  // With the left button held, the wheel changes the near plane instead of the zoom; forty notches
  // down end at kNearPlaneMin rather than going on.
  tools().FormMouseWheel(wheel);
  EXPECT_DOUBLE_EQ(program_.View.NearPlane, 1.05);
  EXPECT_EQ(program_.View.Zoom, 0.5);
  wheel.WheelDelta = -120;
  for (int i = 0; i < 40; ++i) tools().FormMouseWheel(wheel);
  EXPECT_DOUBLE_EQ(program_.View.NearPlane, MouseTools::kNearPlaneMin);
  DrawFrame();  // the projection stays valid
}

TEST_F(ToolsTest, KeysPauseTheSpinShowTheHiddenChecksCloseAndTakeScreenshots) {
  int closed = 0, screenshots = 0;
  tools().CloseMainWindow = [&] { ++closed; };
  tools().TakeScreenshot = [&] { ++screenshots; };
  program_.View.SpinSpeed = 1.0f;
  tools().FormKeyDown(Key::Space);
  EXPECT_EQ(program_.View.SpinSpeed, 0);
  // The second Space brings back the speed of 1.0 that the first one stopped.
  tools().FormKeyDown(Key::Space);
  EXPECT_EQ(program_.View.SpinSpeed, 1.0f);

  // 's' and Escape reach the TakeScreenshot and CloseMainWindow hooks set above.
  tools().FormKeyDown(Key::CtrlEnter);
  EXPECT_TRUE(program_.HiddenChecksVisible);
  EXPECT_TRUE(Called(host_, "hidden checks"));
  tools().FormKeyPress(U's');
  tools().FormKeyDown(Key::Escape);
  EXPECT_EQ(screenshots, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ToolsTest, AMoveOverTheWindowShowsTheSelectedItemInTheEditItemWindow) {
  AddFrontItem(0.25f, 0, 0.4f, 0.4f);
  AddFrontItem(-0.5f, 0.125f, 0.4f, 0.4f);
  program_.SelectedItem = 1;
  // A move without buttons loads the selected item's position into the Edit Item window.
  MoveTo({10, 10}, {});
  EXPECT_EQ(program_.EditItem.EditedIndex, 1);
  EXPECT_EQ(program_.EditItem.Edit2, "-0.5");
  EXPECT_EQ(program_.EditItem.Edit3, "0.125");
  // Not again while it shows that item: typing in the window is kept.
  program_.EditItem.Edit2 = "0.75";
  MoveTo({12, 10}, {});
  EXPECT_EQ(program_.EditItem.Edit2, "0.75");
}

}  // namespace
}  // namespace qe::test
