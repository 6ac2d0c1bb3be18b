/*
 * Checks ChooseMainPicture and LoadMainPicture. Choosing decodes a JPEG or PNG into MainPictures[n
 * - 1], logs one line and records the path and slot in the request flags. Picture 3 also takes its
 * size as the back picture size. A texture reload is requested only for pictures at least two
 * pixels on each side. A damaged file throws and changes nothing, and numbers outside 1 to 4
 * throw.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/error.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "prep_fixture.h"
#include "textures/main_pictures.h"

namespace qe {
namespace {

class MainPicturesTest : public test::PrepFixture {
 protected:
  std::string Picture(const std::string& name) const { return dir.Folder() + name; }
};

TEST_F(MainPicturesTest, BrowseTakesThePictureAndRequestsItsTexture) {
  struct Case {
    int n;
    const char* name;
    int width, height;
    bool request;
  };
  // The one-pixel-high and one-pixel-wide pictures are still stored and recorded, but request no
  // reload.
  const Case cases[] = {{1, "cover.jpg", 40, 30, true},  {2, "root.png", 20, 50, true},
                        {3, "back.png", 300, 200, true}, {4, "table.jpg", 64, 64, true},
                        {1, "row.png", 30, 1, false},    {3, "column.jpg", 1, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Picture(c.name);
    const Bitmap picture = test::Gradient(c.width, c.height, c.n);
    const bool png = std::string(c.name).ends_with(".png");
    // Each case writes its picture in the format its name names.
    png ? WritePng(path, picture) : WriteJpeg(path, picture);
    // Flags and back picture size are reset each case, so what is checked comes from this call
    // only.
    program.Flags = RequestFlags();
    program.Cover.BackPictureWidth = 1024;
    program.Cover.BackPictureHeight = 768;
    const std::size_t mark = log.size();

    EXPECT_NO_THROW(ChooseMainPicture(program, c.n, path));

    EXPECT_EQ(LogSince(mark), std::vector<std::string>{"Loading Texture from " + path});
    const Bitmap& held = program.MainPictures[static_cast<std::size_t>(c.n - 1)];
    EXPECT_EQ(held.Width, c.width);
    EXPECT_EQ(held.Height, c.height);
    // PNG is lossless, so its pixels must match exactly. JPEG output only keeps its size.
    if (png) {
      EXPECT_TRUE(held.Pixels == picture.Pixels);
    }
    EXPECT_EQ(program.Flags.TexturePath, path);
    EXPECT_EQ(program.Flags.TextureSlot, c.n);
    EXPECT_EQ(program.Flags.TextureReloadRequest, c.request);
    // Only picture 3 updates the back picture size. The others keep the preset 1024x768.
    EXPECT_EQ(program.Cover.BackPictureWidth, c.n == 3 ? c.width : 1024);
    EXPECT_EQ(program.Cover.BackPictureHeight, c.n == 3 ? c.height : 768);
  }
  EXPECT_TRUE(host.Messages.empty());
}

// A JPEG cut short and a PNG whose checksum does not match its data.
void WriteDamagedPictures(const std::string& jpeg, const std::string& png) {
  // The intact JPEG goes to a side file, and only the first half of its bytes is copied to the
  // damaged path.
  const std::string whole = jpeg + ".whole";
  WriteJpeg(whole, test::Gradient(64, 64));
  const std::string bytes = test::ReadFile(whole);
  test::WriteFile(jpeg, bytes.substr(0, bytes.size() / 2));
  WritePng(png, test::Gradient(16, 16));
  std::string pngBytes = test::ReadFile(png);
  pngBytes[29] ^= 0x40;  // the header chunk's checksum no longer matches
  test::WriteFile(png, pngBytes);
}

TEST_F(MainPicturesTest, DamagedPictureIsRefusedAndChangesNothing) {
  const std::string jpeg = Picture("cut.jpg");
  const std::string png = Picture("bad-crc.png");
  WriteDamagedPictures(jpeg, png);
  // A book-folder picture 3 is written to prove that choosing a damaged file leaves the book's
  // copy alone.
  MakeFolder();
  WriteJpeg(MainPictureFile(Folder(), 3), test::Gradient(8, 8));
  const std::string bookFile = test::ReadFile(MainPictureFile(Folder(), 3));

  for (const std::string& path : {jpeg, png}) {
    SCOPED_TRACE(path);
    const std::string damaged = test::ReadFile(path);
    // A 5x5 picture and preset flags are in place before each attempt, so any change would show.
    program.MainPictures[2] = test::Gradient(5, 5);
    program.Flags = RequestFlags();
    program.Flags.TexturePath = "/before.jpg";
    program.Flags.TextureSlot = 1;
    program.Cover.BackPictureWidth = 1024;
    host.Messages.clear();

    // ThrownText runs the call and returns the text of the InputError it throws.
    const std::string why =
        test::ThrownText<InputError>([&] { ChooseMainPicture(program, 3, path); });

    // The failure is shown to the user once, names the file and is also the last log line.
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find(path), std::string::npos) << host.Messages[0];
    EXPECT_EQ(log.back(), host.Messages[0]);
    EXPECT_EQ(why, host.Messages[0]);  // the caller gets the cause that was shown
    EXPECT_EQ(program.MainPictures[2].Width, 5);
    EXPECT_EQ(program.Flags.TexturePath, "/before.jpg");
    EXPECT_EQ(program.Flags.TextureSlot, 1);
    EXPECT_FALSE(program.Flags.TextureReloadRequest);
    EXPECT_EQ(program.Cover.BackPictureWidth, 1024);
    // The damaged source is left as it was.
    EXPECT_EQ(test::ReadFile(path), damaged);
    EXPECT_EQ(test::ReadFile(MainPictureFile(Folder(), 3)), bookFile);
    // LoadMainPicture on its own throws PictureError and also keeps the held picture.
    EXPECT_THROW(LoadMainPicture(program, 3, path), PictureError);
    EXPECT_EQ(program.MainPictures[2].Width, 5);
  }
}

TEST_F(MainPicturesTest, OnlyMainPicturesOneToFourExist) {
  const std::string path = Picture("p.jpg");
  WriteJpeg(path, test::Gradient(4, 4));
  // Both 0 and 5 are refused with the same text by both functions.
  for (int n : {0, 5}) {
    const std::string expected = "No main picture " + std::to_string(n);
    EXPECT_EQ(test::ThrownText<Error>([&] { LoadMainPicture(program, n, path); }), expected);
    EXPECT_EQ(test::ThrownText<Error>([&] { ChooseMainPicture(program, n, path); }), expected);
  }
  // Picture 4, the upper bound, is accepted and stored at index 3.
  LoadMainPicture(program, 4, path);
  EXPECT_EQ(program.MainPictures[3].Width, 4);
}

}  // namespace
}  // namespace qe
