// The session on a GL context it did not make, as the desktop window will give it one, and the
// loading progress of New and Open.

#include "session/session.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/program.h"
#include "app/program_folder.h"
#include "document/cover_defaults.h"
#include "document/new_cover.h"
#include "document/open_book.h"
#include "document/save_book.h"
#include "engine/egl_context.h"
#include "engine/slot_plan.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "support/test_support.h"

namespace qe {
namespace {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
  }

  test::TempDir home_;
  test::RecordingHost host_;
  Program program_{host_, home_.Folder()};
};

TEST_F(SessionTest, StartsOnAContextMadeByItsFrontEnd) {
  // The front end's window: the configuration is read before its context exists.
  Session session(program_);
  session.BeginStartup();
  EXPECT_EQ(program_.Config.StencilBits,
            ReadConfiguration(home_.Folder() + "quirelle.cfg", program_.Log).StencilBits);
  const std::unique_ptr<HeadlessContext> context = HeadlessContext::Create(80, 60);
  session.FinishStartup({80, 60});

  const std::vector<std::string>& lines = host_.Logged;
  const auto at = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("Setting pixel format"), at("Processing textures and models..."));
  EXPECT_LT(at("Processing textures and models..."), at("Loading was completed."));
  EXPECT_LT(at("Loading was completed."), static_cast<long>(lines.size()));
  EXPECT_TRUE(host_.Messages.empty()) << host_.Messages.front();
  ASSERT_NE(session.Scene().Texture(kBackgroundSlot), nullptr);
  EXPECT_GT(session.Scene().Texture(kBackgroundSlot)->Texture.Width, 1);
  EXPECT_EQ(program_.ClientWidth, 80);
  EXPECT_EQ(program_.ClientHeight, 60);

  // Picking uses the session's selection buffer.
  void* select = nullptr;
  glGetPointerv(GL_SELECTION_BUFFER_POINTER, &select);
  EXPECT_EQ(select, session.SelectBuffer().data());

  // The first frame draws the new cover's white background around the book.
  program_.Cover.BackColor = 0x000000FF;
  program_.Cover.DrawBackground = 0;
  session.Frame().Settings.Rotation = false;
  PaintFrame(session.Frame());
  const Bitmap frame = ReadFrame(80, 60);
  const std::uint8_t* corner = frame.Row(0);
  EXPECT_EQ(corner[0], 255);
  EXPECT_EQ(corner[1], 0);
  EXPECT_EQ(corner[2], 0);
}

// Every texture that New and Open load steps the progress splash they show.
TEST_F(SessionTest, NewAndOpenAdvanceTheLoadingProgress) {
  Session session(program_);
  session.BeginStartup();
  const std::unique_ptr<HeadlessContext> context = HeadlessContext::Create(64, 64);
  session.FinishStartup({64, 64});
  program_.FirstActivation = false;

  // The four main pictures: Cover into the book's material and its copy, Root into the
  // material, Background into its slot, Table into the two table slots.
  constexpr int kMainPictureLoads = 2 + 1 + 1 + 2;
  NewCover(program_);
  EXPECT_EQ(host_.ProgressMax, 10);
  EXPECT_EQ(host_.ProgressSteps, kMainPictureLoads);
  EXPECT_FALSE(host_.ProgressShown);
  EXPECT_FALSE(program_.Progress.Active());

  // An item with a picture of its own adds its texture.
  program_.Cover.ItemCount = 1;
  SetItemDefaults(program_.Cover.Items[0]);
  const std::string cover = home_.Folder() + "books/Stepped.qe";
  SaveBook(program_, cover);
  ASSERT_TRUE(OpenBook(program_, cover));
  EXPECT_EQ(host_.ProgressSteps, kMainPictureLoads + 1);
  EXPECT_FALSE(host_.ProgressShown);
}

}  // namespace
}  // namespace qe
