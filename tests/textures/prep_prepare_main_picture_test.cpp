/*
 * Checks PrepareMainPicture, which takes the main picture named by Flags.TextureSlot. It creates
 * the book folder, saves the picture there as JPEG and, when the size calls for it, resizes it and
 * saves again. It then loads the file into the picture's texture slots, sets Flags.TexturePath to
 * the file and clears the reload request. A status title is shown while it works. When it throws,
 * the flags, the existing file and the slots stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/show_status.h"
#include "codecs/jpeg.h"
#include "prep_fixture.h"
#include "textures/prepare_main_picture.h"

namespace qe {
namespace {

class PrepareMainPictureTest : public test::PrepFixture {
 protected:
  std::string File(int n) const { return MainPictureFile(Folder(), n); }
};

TEST_F(PrepareMainPictureTest, PictureBecomesATextureSizedFileAndItsTexture) {
  struct Case {
    int width, height;
    bool hq;
    int fileWidth, fileHeight;
    const char* resizing;  // the resizing log line's start, or null when none
  };
  // Expected saved sizes per case: 512x512 and 128x128 are kept. 128x128 with high quality becomes
  // 256x256 by Lanczos. 1000x600 becomes 1024x1024 by simple resizing. 300x1 with high quality
  // becomes 512x256.
  const Case cases[] = {{512, 512, false, 512, 512, nullptr},
                        {128, 128, false, 128, 128, nullptr},
                        {128, 128, true, 256, 256, "Lanzoch resizing "},
                        {1000, 600, false, 1024, 1024, "Simple resizing "},
                        {300, 1, true, 512, 256, "Lanzoch resizing "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                 (c.hq ? " high quality" : ""));
    // The book folder is removed so every case logs its creation.
    std::filesystem::remove_all(Folder());
    program.Cover.HQTextureResizing = c.hq ? 1 : 0;
    program.MainPictures[2] = test::Gradient(c.width, c.height);
    program.Flags.TextureSlot = 3;
    program.Flags.TextureReloadRequest = true;
    host.Titles.clear();
    const std::size_t mark = log.size();

    PrepareMainPicture(program, scene);

    const std::string file = File(3);
    std::vector<std::string> expected = {"Loading/Converting/Resizing texture...",
                                         "Creating DIR: " + Folder(), "Saving to " + file};
    if (c.resizing != nullptr) {
      // When resizing happens, its log line names the file and the new size, and the same file is
      // then saved a second time.
      expected.push_back(c.resizing + file + " to " + std::to_string(c.fileWidth) + "x" +
                         std::to_string(c.fileHeight));
      expected.push_back("Saving to " + file);
    }
    EXPECT_EQ(LogSince(mark), expected);
    EXPECT_EQ(host.Titles, std::vector<std::string>{
                               StatusTitle(1024, 768, "Loading/Converting/Resizing texture...")});
    const Bitmap saved = ReadJpeg(file);
    EXPECT_EQ(saved.Width, c.fileWidth);
    EXPECT_EQ(saved.Height, c.fileHeight);
    // Picture 3 fills the background slot in mode 0 from the saved, resized file.
    EXPECT_TRUE(SlotHolds(kBackgroundSlot, file, 0));
    EXPECT_EQ(program.Flags.TexturePath, file);
    EXPECT_FALSE(program.Flags.TextureReloadRequest);
  }
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(PrepareMainPictureTest, PictureOfTextureSizeIsWrittenAsItIs) {
  const Bitmap picture = test::Gradient(512, 256);
  program.MainPictures[0] = picture;
  program.Flags.TextureSlot = 1;
  PrepareMainPicture(program, scene);
  const std::string direct = dir.Folder() + "direct.jpg";
  // The expected bytes are those WriteJpeg gives with 100 as its third argument. The prepared file
  // must equal them, so no resizing pass rewrote it.
  WriteJpeg(direct, picture, 100);
  EXPECT_EQ(test::ReadFile(File(1)), test::ReadFile(direct));
  EXPECT_TRUE(SlotHolds(kCoverCopySlot, File(1), 0));
}

TEST_F(PrepareMainPictureTest, FailureLeavesFileFlagsAndSlotsAsTheyWere) {
  MakeFolder();
  WriteJpeg(File(3), test::Gradient(16, 16));
  const std::string before = test::ReadFile(File(3));
  program.Flags.TexturePath = "/chosen/back.png";
  program.Flags.TextureReloadRequest = true;
  program.Flags.TextureSlot = 3;

  // An empty bitmap cannot be encoded and makes the call throw PictureError.
  program.MainPictures[2] = Bitmap();  // nothing to encode
  EXPECT_THROW(PrepareMainPicture(program, scene), PictureError);
  program.Flags.TextureSlot = 0;
  // Slot 0 names no main picture; the call throws before the book's picture 3 file is touched.
  EXPECT_EQ(test::ThrownText<Error>([this] { PrepareMainPicture(program, scene); }),
            "No main picture 0");
  EXPECT_EQ(test::ReadFile(File(3)), before);
  program.Flags.TextureSlot = 3;
  program.MainPictures[2] = test::Gradient(16, 16);
  std::filesystem::remove_all(dir.Path() / "books");  // no books folder to make the book's in
  // Without the books folder, the book folder cannot be created and the call throws.
  EXPECT_EQ(test::ThrownText<Error>([this] { PrepareMainPicture(program, scene); }),
            "Can't create folder " + Folder());

  // After all three failures, the chosen path, the reload request and the empty background slot
  // are unchanged.
  EXPECT_EQ(program.Flags.TexturePath, "/chosen/back.png");
  EXPECT_TRUE(program.Flags.TextureReloadRequest);
  EXPECT_EQ(scene.Texture(kBackgroundSlot), nullptr);
}

}  // namespace
}  // namespace qe
