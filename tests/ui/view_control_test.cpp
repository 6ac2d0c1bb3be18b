// The View Control window and the mouse over the main window, driven through the pointer as a
// person would.

#include "ui/view_control.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/glcanvas.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include <cmath>

#include "codecs/bitmap.h"
#include "document/cover_items.h"
#include "interaction/picking.h"
#include "textures/edit_item_window.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

class ViewControlWindowTest : public test::DesktopFixture {
 protected:
  Program& program() { return frame_->program(); }

  // Adds an image item on the front as the Edit Item window would, and waits until the frame
  // has made its picture.
  void AddItemAt(float posX, float posY) {
    ASSERT_TRUE(AddItem(program()));
    const int i = program().SelectedItem;
    FillItemWindow(program(), i);
    EditItemRecord& record = program().EditItem;
    record.Edit2 = std::to_string(posX);
    record.Edit3 = std::to_string(posY);
    record.Edit4 = record.Edit5 = "0.4";
    record.Picture = Bitmap(8, 8);
    record.PictureFile = "badge.png";
    program().Flags.PictureChanged = true;
    program().Flags.ApplyPending = true;
    ASSERT_TRUE(test::WaitFor([&] { return !program().Flags.ApplyPending; }));
    WaitFrames(2);
  }

  // Where the centre of item i shows on the screen.
  wxPoint ItemOnScreen(int i) {
    frame_->Canvas()->SetCurrent(*frame_->Context());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, 0, -9);
    const FrameMatrices m = ItemFrameMatrices(frame_->session().Frame(), i, false);
    GLdouble x = 0, y = 0, z = 0;
    gluProject(0, 0, 0, m.Modelview, m.Projection, m.Viewport, &x, &y, &z);
    const wxPoint client(static_cast<int>(std::lround(x)),
                         program().ClientHeight - 1 - static_cast<int>(std::lround(y)));
    return frame_->Canvas()->ClientToScreen(client);
  }

  static wxPoint CentreOnScreen(const wxWindow* window) {
    const wxSize size = window->GetClientSize();
    return window->ClientToScreen(wxPoint(size.x / 2, size.y / 2));
  }

  void PointerTo(wxPoint at) {
    simulator_.MouseMove(at);
    ASSERT_TRUE(test::WaitFor([&] { return wxGetMousePosition() == at; }));
    WaitFrames(1);
  }

  void ClickAt(wxPoint at) {
    PointerTo(at);
    simulator_.MouseClick();
    WaitFrames(1);
  }

  wxUIActionSimulator simulator_;
};

TEST_F(ViewControlWindowTest, ItStandsUnderTheMainWindowWithItsControls) {
  Start(std::string("demo.qe"));
  WaitSettled();
  TVCF* tools = frame_->ViewControl();
  EXPECT_TRUE(tools->IsShown());
  EXPECT_EQ(tools->GetTitle(), "View Control");
  EXPECT_EQ(tools->GetClientSize(), wxSize(678, 40));
  EXPECT_EQ(tools->CheckBox11->GetLabel(), "Auto Rotation");
  EXPECT_EQ(tools->CheckBox12->GetLabel(), "Random Rotation");
  // Opening the cover stopped the rotation; the bar shows the cover's zoom of 0.7.
  EXPECT_FALSE(tools->CheckBox11->GetValue());
  EXPECT_EQ(tools->TrackBar6->GetValue(), 84);
  EXPECT_EQ(tools->TrackBar6->GetMin(), 1);
  EXPECT_EQ(tools->TrackBar6->GetMax(), 200);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(tools->Button(i)->GetSize(), wxSize(39, 38)) << i;
}

// Placed before a cover gives the main window its size: under the window as it first stood.
TEST_F(ViewControlWindowTest, ItStandsUnderTheMainWindowKeptOnTheScreen) {
  Start(std::nullopt);
  WaitSettled();
  TVCF* tools = frame_->ViewControl();
  const int screenHeight = wxGetDisplaySize().y;
  EXPECT_EQ(tools->GetPosition(),
            wxPoint(0, std::min(frame_->GetSize().y, screenHeight - tools->GetSize().y)));
}

TEST_F(ViewControlWindowTest, TheSelectToolPicksTheItemClickedInTheMainWindow) {
  Start(std::string("demo.qe"));
  WaitSettled();
  AddItemAt(0.8f, 0.6f);
  AddItemAt(-0.8f, -0.6f);
  ASSERT_EQ(program().SelectedItem, 1);

  ClickAt(CentreOnScreen(frame_->ViewControl()->Button(1)));
  ASSERT_TRUE(test::WaitFor([&] { return program().Tool == ToolMode::Select; }));
  ClickAt(ItemOnScreen(0));
  ASSERT_TRUE(test::WaitFor([&] { return program().SelectedItem == 0; }));
  EXPECT_EQ(program().EditItem.EditedIndex, 0);
  ClickAt(ItemOnScreen(1));
  ASSERT_TRUE(test::WaitFor([&] { return program().SelectedItem == 1; }));
}

TEST_F(ViewControlWindowTest, ALeftDragWithTheCameraTurnsTheView) {
  Start(std::string("demo.qe"));
  WaitSettled();
  ASSERT_EQ(program().Tool, ToolMode::Camera);
  const wxPoint start = CentreOnScreen(frame_->Canvas());
  PointerTo(start);
  const double yaw = program().View.Yaw;
  const double pitch = program().View.Pitch;
  simulator_.MouseDown();
  PointerTo(start + wxPoint(60, -25));
  simulator_.MouseUp();
  ASSERT_TRUE(test::WaitFor([&] { return !program().Drag.LeftDown; }));
  EXPECT_DOUBLE_EQ(program().View.Yaw, yaw + 60);
  EXPECT_DOUBLE_EQ(program().View.Pitch, pitch - 25);
}

TEST_F(ViewControlWindowTest, TheCaptionNamesTheButtonUnderThePointer) {
  Start(std::string("demo.qe"));
  WaitSettled();
  TVCF* tools = frame_->ViewControl();
  PointerTo(CentreOnScreen(tools->Button(2)));
  ASSERT_TRUE(test::WaitFor([&] { return tools->GetTitle() == "View Control :: MOVE"; }));
  PointerTo(CentreOnScreen(tools->Button(8)));
  ASSERT_TRUE(test::WaitFor([&] { return tools->GetTitle() == "View Control :: CUSTOM VIEW 4"; }));
  // Onto a check box: at once.
  PointerTo(CentreOnScreen(tools->CheckBox12));
  ASSERT_TRUE(test::WaitFor([&] { return tools->GetTitle() == "View Control"; }));
  // Off the window: the frames find the pointer outside the button.
  PointerTo(CentreOnScreen(tools->Button(0)));
  ASSERT_TRUE(test::WaitFor([&] { return tools->GetTitle() == "View Control :: CAMERA"; }));
  PointerTo(CentreOnScreen(frame_->Canvas()));
  ASSERT_TRUE(test::WaitFor([&] { return tools->GetTitle() == "View Control"; }));
}

TEST_F(ViewControlWindowTest, ZoomBarsRotationSwitchesAndPresetViewsReachTheFrame) {
  Start(std::string("demo.qe"));
  WaitSettled();
  TVCF* tools = frame_->ViewControl();
  // The wheel over the main window: 0.7 * 0.9 = 0.63, the bar at 79, the zoom from the bar.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  frame_->Canvas()->ProcessWindowEvent(wheel);
  EXPECT_EQ(tools->TrackBar6->GetValue(), 79);
  EXPECT_DOUBLE_EQ(program().View.Zoom, 0.6241);
  // The wheel over the tool window: four steps a notch.
  wxMouseEvent toolWheel(wxEVT_MOUSEWHEEL);
  toolWheel.m_wheelRotation = 120;
  tools->FormMouseWheel(toolWheel);
  EXPECT_EQ(tools->TrackBar6->GetValue(), 83);
  EXPECT_DOUBLE_EQ(program().View.Zoom, 0.6889);

  ClickAt(CentreOnScreen(tools->CheckBox11));
  ASSERT_TRUE(test::WaitFor([&] { return frame_->session().Frame().Settings.Rotation; }));
  const float spin = program().View.Spin;
  ASSERT_TRUE(test::WaitFor([&] { return program().View.Spin != spin; }));

  ClickAt(CentreOnScreen(tools->Button(7)));  // "CUSTOM VIEW 3"
  ASSERT_TRUE(test::WaitFor([&] { return program().View.Roll == 90; }));
  EXPECT_EQ(program().View.Pitch, 90);
}

}  // namespace
}  // namespace qe
