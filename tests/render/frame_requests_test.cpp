// The steps around the drawing: what the frame asks of the window, the requests served after
// drawing in their fixed order, and the frame that is not drawn while a cover is opened.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"
#include "render/paint_frame.h"

namespace qe {
namespace {

class FrameRequestsTest : public test::FrameTest {
 protected:
  // What the frame asks of the window, the scene drawing and the request servers all write
  // into one list, in the order they happen.
  void RecordHooks() {
    frame().Requests.ServeTextureReloadRequest = [this] {
      calls_.push_back("main picture");
      EXPECT_FALSE(program_.Flags.AutosizeRequest);
      program_.Flags.TextureReloadRequest = false;
    };
    frame().Requests.ServeApplyPending = [this] {
      calls_.push_back("edited item");
      EXPECT_FALSE(program_.Flags.TextureReloadRequest);
      program_.Flags.ApplyPending = false;
    };
    frame().DrawSceneFunction = [this](Renderer&) { calls_.push_back("scene"); };
    calls_.clear();
  }
  std::vector<std::string>& calls_ = host_.FrameCalls;
};

TEST_F(FrameRequestsTest, RequestsAreServedAfterDrawingInTheirOrder) {
  RecordHooks();
  RequestFlags& flags = program_.Flags;
  flags.ProjectionDirty = true;
  flags.AutosizeRequest = true;
  flags.TextureReloadRequest = true;
  flags.ApplyPending = true;
  program_.ClientWidth = 40;  // the new size the projection is set for

  PaintFrame(frame());
  const std::vector<std::string> all = {"scene", "swap", "invalidate",
                                        // FormResize sets the projection first and
                                        // asks for a repaint
                                        "invalidate", "autosize", "main picture", "edited item",
                                        "frame ended"};
  EXPECT_EQ(calls_, all);
  EXPECT_FALSE(flags.ProjectionDirty);
  EXPECT_FALSE(flags.AutosizeRequest);

  // Only what is requested is served.
  calls_.clear();
  flags.TextureReloadRequest = true;
  PaintFrame(frame());
  const std::vector<std::string> one = {"scene", "swap", "invalidate", "main picture",
                                        "frame ended"};
  EXPECT_EQ(calls_, one);
}

TEST_F(FrameRequestsTest, HeadlessTheWindowSizeRequestIsOnlyCleared) {
  RequestFlags& flags = program_.Flags;
  flags.AutosizeRequest = true;
  flags.ProjectionDirty = true;
  program_.ClientWidth = 50;
  PaintFrame(frame());
  EXPECT_FALSE(flags.AutosizeRequest);
  EXPECT_FALSE(flags.ProjectionDirty);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 50);
}

TEST_F(FrameRequestsTest, NothingHappensWhileACoverIsOpened) {
  RecordHooks();
  program_.Cover.BackColor = 0x000000FF;
  PaintFrame(frame());
  calls_.clear();

  program_.OpeningCover = true;
  program_.Cover.BackColor = 0x00FF0000;
  program_.Flags.ProjectionDirty = true;
  frame().Settings.Rotation = true;
  program_.View.Spin = 10;
  host_.Now += 1000;
  PaintFrame(frame());
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(At(Picture(), 5, 5), (test::Rgb{255, 0, 0})) << "the frame was cleared";
  EXPECT_TRUE(program_.Flags.ProjectionDirty);
  EXPECT_EQ(program_.View.Spin, 10);
}

}  // namespace
}  // namespace qe
