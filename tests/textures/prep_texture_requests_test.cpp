/*
 * Tests the two per-frame request handlers, ServeTextureReloadRequest and ServeApplyPending, which
 * Frame runs in that order. Each flag in program.Flags is a request, and its handler clears it
 * once served, whether or not it succeeded. A failure goes to the host once as a message and to
 * the log once as an "ERROR: " line. After a failure, the next request is served as usual.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/short_string.h"
#include "prep_fixture.h"
#include "textures/texture_requests.h"

namespace qe {
namespace {

class TextureRequestsTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    program.Cover.ItemCount = 1;
    // TextureSlot 3 in the tests is expected to load MainPictureFile 3 from this picture.
    program.MainPictures[2] = test::Gradient(32, 32);
    program.EditItem.Picture = test::Gradient(32, 32);
    program.EditItem.Edit1 = "Renamed";
  }
  void Frame() {
    ServeTextureReloadRequest(program, scene);
    ServeApplyPending(program, scene);
  }
  // Each failure should add exactly one log line with this prefix.
  int ErrorLines() const {
    int n = 0;
    for (const std::string& line : log) n += line.starts_with("ERROR: ") ? 1 : 0;
    return n;
  }
};

TEST_F(TextureRequestsTest, FramesServeEachRequestOnce) {
  program.Flags.TextureSlot = 3;
  program.Flags.TextureReloadRequest = true;
  program.Flags.ApplyPending = true;
  program.Flags.PictureChanged = true;
  Frame();
  EXPECT_TRUE(SlotHolds(kBackgroundSlot, MainPictureFile(Folder(), 3), 0));
  EXPECT_TRUE(SlotHolds(ItemSlot(0), ItemPictureFile(Folder(), 0), 0));
  EXPECT_EQ(GetShortString(program.Cover.Items[0].ItemName), "Renamed");
  const std::size_t lines = log.size();
  // All flags were cleared by the first frame, so this one serves nothing and the log does not
  // grow.
  Frame();
  EXPECT_EQ(log.size(), lines);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TextureRequestsTest, FailureIsReportedOnceAndTheRequestDropped) {
  // Without the books folder the book's own folder can't be created, so both pictures fail.
  std::filesystem::remove_all(dir.Path() / "books");  // the book folder can't be made
  program.Flags.TextureSlot = 3;
  program.Flags.TextureReloadRequest = true;
  program.Flags.ApplyPending = true;
  program.Flags.PictureChanged = true;

  // Three frames but only two messages: each request is dropped after its first failure rather
  // than retried.
  for (int frame = 0; frame < 3; ++frame) Frame();

  ASSERT_EQ(host.Messages.size(), 2u);  // one for the main picture, one for the item
  for (const std::string& message : host.Messages)
    EXPECT_NE(message.find(Folder()), std::string::npos) << message;
  EXPECT_EQ(ErrorLines(), 2);
  EXPECT_FALSE(program.Flags.TextureReloadRequest);
  EXPECT_FALSE(program.Flags.ApplyPending);
  EXPECT_FALSE(program.Flags.PictureChanged);
  // The item's fields went in before its picture failed.
  EXPECT_EQ(GetShortString(program.Cover.Items[0].ItemName), "Renamed");
  EXPECT_EQ(scene.Texture(kBackgroundSlot), nullptr);
  EXPECT_EQ(scene.Texture(ItemSlot(0)), nullptr);

  // A later request is served again.
  std::filesystem::create_directory(dir.Path() / "books");
  program.Flags.TextureReloadRequest = true;
  Frame();
  EXPECT_TRUE(SlotHolds(kBackgroundSlot, MainPictureFile(Folder(), 3), 0));
  EXPECT_EQ(host.Messages.size(), 2u);
}

}  // namespace
}  // namespace qe
