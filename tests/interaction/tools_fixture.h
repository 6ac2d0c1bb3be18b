#pragma once
// A headless main window with a cover whose items sit at known places on the front, for driving
// the mouse tools and checking where things land on the picture.

#include <gtest/gtest.h>

#include <memory>

#include "app/program.h"
#include "interaction/mouse_tools.h"
#include "session/headless_session.h"
#include "support/test_support.h"

namespace qe::test {

struct ScreenPoint {
  double x = 0;  // client pixels, y downwards
  double y = 0;
};

class ToolsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  void SetUp() override;

  Renderer& frame() { return session_->Frame(); }
  MouseTools& tools() { return session_->session().Tools(); }

  // Appends an image item on the front with a solid picture of its own.
  int AddFrontItem(float posX, float posY, float width, float height);
  void DrawFrame();
  // Where point (x, y, 0) of item i's own frame (its centre at the origin) shows.
  ScreenPoint Project(int item, double x, double y);

  void Press(MouseButton button, ScreenPoint at, ShiftState held = {});
  void MoveTo(ScreenPoint at, ShiftState held);
  void Release();

  TempDir home_;
  RecordingHost host_;
  Program program_{host_, home_.Folder()};
  std::unique_ptr<HeadlessSession> session_;
};

ShiftState Left();
ShiftState Right();

}  // namespace qe::test
