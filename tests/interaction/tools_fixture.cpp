/*
 * Implements the ToolsTest fixture. SetUp starts a headless session on a seeded program folder and
 * fixes the view so the cover's front faces the camera. AddFrontItem places items there, each with
 * a texture of its own. Project, Press, MoveTo and Release turn points in an item's frame into
 * client pixels, and those pixels into mouse events for MouseTools.
 */
#include "tools_fixture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

#include "app/program_folder.h"
#include "document/cover_codes.h"
#include "document/cover_defaults.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "interaction/picking.h"
#include "render/paint_frame.h"

namespace qe::test {

void ToolsTest::SetUp() {
  ASSERT_NO_THROW(SeedProgramFolder(BuildFolder(), home_.Folder()));
  HeadlessOptions options;
  options.Width = kWidth;
  options.Height = kHeight;
  ASSERT_NO_THROW(session_ = HeadlessSession::Start(program_, options));
  ResetCoverDefaults(program_);
  program_.Cover.ObjectKind = static_cast<int>(ObjectKind::Box);
  // The front faces the camera and stays there.
  program_.View.Spin = 180;
  frame().Settings.Rotation = false;
  // The outer window is 10 pixels wider and 40 taller than the client area; the pan tests measure
  // from its centre, (205, 170).
  program_.Window = {kWidth + 10, kHeight + 40, 0, 0};
}

int ToolsTest::AddFrontItem(float posX, float posY, float width, float height) {
  const int i = program_.Cover.ItemCount++;
  tCoverItem& item = program_.Cover.Items[i];
  SetItemDefaults(item);
  item.Face = static_cast<int>(Face::Front);
  item.PosX = posX;
  item.PosY = posY;
  item.Width = width;
  item.Height = height;
  auto& texture = session_->Scene().Textures[ItemSlot(i)];
  texture = std::make_unique<TKGLTextureObject>();
  texture->Texture.SetWidth(4);
  texture->Texture.SetHeight(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Red is 60 × i, so items 0 to 4 get different pictures.
      const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(60 * i), 200, 90, 255};
      std::memcpy(texture->Texture.PixelAddress(x, y), rgba, 4);
    }
  texture->Prepare();
  return i;
}

void ToolsTest::DrawFrame() {
  PaintFrame(frame());
}

ScreenPoint ToolsTest::Project(int item, double x, double y) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -9);
  const FrameMatrices m = ItemFrameMatrices(frame(), item, false);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, 0, m.Modelview, m.Projection, m.Viewport, &wx, &wy, &wz);
  // gluProject counts y up from the bottom of the viewport; kHeight - 1 - wy turns it into client
  // pixels counting down.
  return {wx, kHeight - 1 - wy};
}

void ToolsTest::Press(MouseButton button, ScreenPoint at, ShiftState held) {
  MouseEvent event;
  // Points are rounded to the nearest whole pixel, since mouse events carry ints.
  event.X = static_cast<int>(std::lround(at.x));
  event.Y = static_cast<int>(std::lround(at.y));
  event.Button = button;
  event.State = held;
  tools().FormMouseDown(event);
}

void ToolsTest::MoveTo(ScreenPoint at, ShiftState held) {
  MouseEvent event;
  event.X = static_cast<int>(std::lround(at.x));
  event.Y = static_cast<int>(std::lround(at.y));
  // Unlike Press, a move names no button, only what State holds.
  event.State = held;
  tools().FormMouseMove(event);
}

void ToolsTest::Release() {
  tools().FormMouseUp();
}

ShiftState Left() {
  ShiftState s;
  s.Left = true;
  return s;
}

ShiftState Right() {
  ShiftState s;
  s.Right = true;
  return s;
}

}  // namespace qe::test
