/*
 * Checks the View Control window's caption, which names the button under the pointer and drops the
 * name once the pointer has left. Also checks the commands that decide which tool windows a
 * double-click or the window menu shows. Through the ToolsTest fixture, it covers tool selection,
 * the preset views and the rotation switches.
 */
#include <gtest/gtest.h>

#include "interaction/view_control_caption.h"
#include "interaction/view_controls.h"
#include "interaction/window_commands.h"
#include "render/renderer.h"
#include "tools_fixture.h"

namespace qe::test {
namespace {

TEST(ViewControlCaption, NamesTheButtonUnderThePointerUntilItHasLeftForMoreThan50Ms) {
  ViewControlCaption caption;
  const ButtonRect move{78, 1, 39, 38};
  // The first argument is the button's index: 2 is MOVE, 7 is CUSTOM VIEW 3 and 0 is CAMERA.
  EXPECT_EQ(caption.PointerOver(2, move, 1000), "View Control :: MOVE");
  EXPECT_EQ(caption.PointerOver(7, {}, 1000), "View Control :: CUSTOM VIEW 3");
  EXPECT_EQ(caption.PointerOver(0, {}, 1000), "View Control :: CAMERA");
  // The window itself and the check boxes name nothing.
  EXPECT_EQ(caption.PointerOver(-1, {}, 1000), "View Control");
  EXPECT_EQ(caption.PointerOver(11, {}, 1000), "View Control");

  caption.PointerOver(2, move, 2000);
  // The window at (300, 200), 10 px of frame left and 30 above the client in total.
  CaptionWindowPlace place{300 + 10 + 90, 200 + 30 + 20, 300, 200, 688, 70, 678, 40};
  // A reset needs more than 50 ms since the PointerOver at 2000 and the pointer off the button, so
  // 2051 is the first time it can come.
  EXPECT_EQ(caption.Check(place, 2050), "");  // too soon
  EXPECT_EQ(caption.Check(place, 2051), "");  // still over the button
  place.PointerX = 300 + 10 + 200;
  EXPECT_EQ(caption.Check(place, 2040), "");
  EXPECT_EQ(caption.Check(place, 2051), "View Control");
  EXPECT_FALSE(caption.ResetPending());
  // Once reset, a later check returns nothing, while Deactivated still gives the plain caption.
  EXPECT_EQ(caption.Check(place, 3000), "");
  EXPECT_EQ(caption.Deactivated(), "View Control");
}

TEST(WindowCommands, DoubleClickAndTheWindowMenuShowTheToolWindowsTheyShould) {
  struct Case {
    ToolWindowsShown now;
    int items;
    bool highQuality;
    ToolWindowsShown after;
  } cases[] = {
      {{true, false, false}, 2, false, {true, false, true}},
      {{true, false, false}, 0, false, {true, false, false}},
      {{false, false, false}, 2, false, {true, false, false}},
      {{false, false, false}, 0, true, {true, true, false}},
      {{true, true, true}, 3, true, {true, true, true}},
  };
  for (const Case& c : cases) {
    // The cases expect View Control always shown, Edit Item added only when View Control was
    // already shown and there are items, and Main Control added when high quality is on.
    const ToolWindowsShown after = AfterDoubleClick(c.now, c.items, c.highQuality);
    EXPECT_EQ(after.ViewControl, c.after.ViewControl);
    EXPECT_EQ(after.MainControl, c.after.MainControl);
    EXPECT_EQ(after.EditItem, c.after.EditItem);
  }
  EXPECT_TRUE(AfterShowEditItemCommand({}, 1).EditItem);
  EXPECT_FALSE(AfterShowEditItemCommand({}, 0).EditItem);
  // With no items, the command shows Main Control instead of Edit Item.
  EXPECT_TRUE(AfterShowEditItemCommand({}, 0).MainControl);
}

using ViewControlsTest = ToolsTest;

TEST_F(ViewControlsTest, ToolsRestartTheHandlesAndPresetsSetTheFourAngles) {
  host_.Now = 500;
  // Choosing Scale sets the handle clock to the host's time, even when Scale was already chosen;
  // Camera leaves it.
  SelectTool(frame(), ToolMode::Scale);
  EXPECT_EQ(frame().Pass.HandleClock, 500u);
  host_.Now = 700;
  SelectTool(frame(), ToolMode::Scale);  // again: the animation starts over
  EXPECT_EQ(frame().Pass.HandleClock, 700u);
  host_.Now = 900;
  SelectTool(frame(), ToolMode::Camera);
  EXPECT_EQ(frame().Pass.HandleClock, 700u);
  EXPECT_EQ(program_.Tool, ToolMode::Camera);

  struct Case {
    int view;
    double yaw, pitch;
    float spin, roll;
  } cases[] = {{1, 180, 0, 0, 0},  {2, -90, 0, 0, 0}, {3, 180, 90, 180, 90},
               {4, 150, 30, 0, 0}, {5, 220, 0, 0, 0}, {6, 220, 30, 0, 0}};
  // Each preset sets all four angles and stops the free-running rotation; of these, only preset 3
  // changes spin and roll.
  for (const Case& c : cases) {
    program_.View.FreeRunning = true;
    ShowPresetView(frame(), c.view);
    EXPECT_EQ(program_.View.Yaw, c.yaw);
    EXPECT_EQ(program_.View.Pitch, c.pitch);
    EXPECT_EQ(program_.View.Spin, c.spin);
    EXPECT_EQ(program_.View.Roll, c.roll);
    EXPECT_FALSE(program_.View.FreeRunning);
  }
}

TEST_F(ViewControlsTest, RotationSwitchesReachTheSettingsAndKeepTheCoversProportions) {
  program_.Cover.SizeX = 1.5f;
  program_.Cover.SizeY = 0.8f;
  SetAutoRotation(frame(), true);
  SetRandomRotation(frame(), true);
  EXPECT_TRUE(frame().Settings.Rotation);
  EXPECT_TRUE(frame().Settings.RandomRotation);
  EXPECT_EQ(program_.Cover.SizeX, 1.5f);
  EXPECT_EQ(program_.Cover.SizeY, 0.8f);
  // Applying the settings quantises the zoom to the bar.
  EXPECT_DOUBLE_EQ(program_.View.Zoom, 0.5041);
  SetAutoRotation(frame(), false);
  EXPECT_FALSE(frame().Settings.Rotation);
}

}  // namespace
}  // namespace qe::test
