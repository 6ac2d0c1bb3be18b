// The render command's picture options: one cover as a template for many books.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "app/program.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_defaults.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "support/test_support.h"
#include "textures/resize_texture_file.h"

namespace qe {
namespace {

using test::Filled;
using test::RedBlue;
using test::RunQuirelle;
using test::RunResult;
using test::Snapshot;

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

// A template cover "Art": a BOOK on the table, one plain item and one lit through its relief with
// the cover picture, which must follow a new cover picture.
class RenderPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    const std::string book = home_.Folder() + "books/Art/";
    fs::create_directories(book);
    WriteJpeg(book + "main1.jpg", Filled(64, 64, 40, 160, 60));
    WriteJpeg(book + "main2.jpg", Filled(32, 64, 240, 240, 240));
    WriteJpeg(book + "main3.jpg", Filled(64, 32, 40, 60, 120));
    WriteJpeg(book + "main4.jpg", Filled(64, 64, 200, 190, 170));
    WriteJpeg(book + "0.jpg", Filled(32, 16, 250, 220, 0));
    WriteJpeg(book + "1.jpg", Filled(16, 16, 128, 128, 128));

    ResetCoverDefaults(program_);
    tCover& c = program_.Cover;
    c.DrawTable = c.Reflection = c.Shadow = c.DrawBackground = 1;
    c.BackPictureWidth = 160;
    c.BackPictureHeight = 120;
    c.ItemCount = 2;
    for (int i = 0; i < 2; ++i) SetItemDefaults(c.Items[i]);
    c.Items[0].PosY = 1.2f;
    c.Items[1].Method = 6;  // bump mapping with the cover picture
    c.Items[1].PosY = -1.2f;
    program_.View.Spin = 200;
    program_.View.Pitch = 15;
    cover_ = home_.Folder() + "books/Art.qe";
    ASSERT_NO_THROW(SaveBook(program_, cover_));
  }

  RunResult Render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    test::RunOptions options;
    options.Home = home_.Folder();
    options.TmpDir = tmp_.Folder();
    return RunQuirelle(options, args);
  }
  std::string Out(const std::string& name) const { return out_.Folder() + name; }

  test::RecordingHost host_;
  TempDir home_;
  TempDir out_;
  TempDir tmp_;  // the runs' temporary folder
  Program program_{host_, home_.Folder()};
  std::string cover_;
};

TEST_F(RenderPicturesTest, AGivenPictureLooksAsInACoverMadeWithIt) {
  const Bitmap given = RedBlue(96, 80);
  WriteJpeg(Out("given.jpg"), given);
  ASSERT_EQ(Render({cover_, "--size", "160x120", "-o", Out("template.png")}).status, 0);
  const Bitmap plain = ReadPng(Out("template.png"));

  const char* options[] = {"--cover", "--root", "--background", "--table"};
  for (int n = 1; n <= 4; ++n) {
    // The same cover under another name, with the picture prepared into its own book folder.
    const std::string name = "Made" + std::to_string(n);
    SetShortString(program_.Cover.BookName, "Art");
    ASSERT_NO_THROW(SaveBook(program_, home_.Folder() + "books/" + name + ".qe"));
    SaveTexturePicture(given,
                       home_.Folder() + "books/" + name + "/main" + std::to_string(n) + ".jpg",
                       false, "Saving to ", {});
    ASSERT_EQ(Render({home_.Folder() + "books/" + name + ".qe", "--size", "160x120", "-o",
                      Out(name + ".png")})
                  .status,
              0);

    const RunResult run =
        Render({cover_, options[n - 1], Out("given.jpg"), "--size", "160x120", "-o", Out("t.png")});
    ASSERT_EQ(run.status, 0) << options[n - 1] << ": " << run.err;
    EXPECT_EQ(run.err, "") << options[n - 1];
    const Bitmap templated = ReadPng(Out("t.png"));
    // Compared whole; the pixels themselves would say little.
    EXPECT_TRUE(templated.Pixels == ReadPng(Out(name + ".png")).Pixels) << options[n - 1];
    EXPECT_FALSE(templated.Pixels == plain.Pixels) << options[n - 1] << " changed nothing";
  }
}

TEST_F(RenderPicturesTest, TheCoverAndItsBookFolderStayAsTheyWere) {
  WriteJpeg(Out("front.jpg"), RedBlue(96, 80));
  WritePng(Out("back.png"), Filled(200, 150, 90, 90, 200));
  auto before = Snapshot(home_.Path());
  const RunResult run =
      Render({cover_, "--cover", Out("front.jpg"), "--root", Out("front.jpg"), "--background",
              Out("back.png"), "--table", Out("front.jpg"), "-o", Out("a.png")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The background's size is the picture's size, as after its "Browse".
  const Bitmap picture = ReadPng(Out("a.png"));
  EXPECT_EQ(picture.Width, 200);
  EXPECT_EQ(picture.Height, 150);

  auto after = Snapshot(home_.Path());
  const std::string log = home_.Folder() + "log.txt";
  after.erase(log);
  before.erase(log);
  EXPECT_EQ(after, before);
  EXPECT_EQ(fs::directory_iterator(tmp_.Path()), fs::directory_iterator())
      << "the temporary folder is removed";
  // The pictures went through the preparation, into the temporary folder.
  const std::string text = ReadFile(log);
  EXPECT_NE(text.find("Loading Texture from " + Out("back.png")), std::string::npos);
  EXPECT_NE(text.find("Saving to " + tmp_.Folder() + "quirelle-render-"), std::string::npos);
}

TEST_F(RenderPicturesTest, ABadPictureIsRefusedBeforeAnythingIsWritten) {
  WriteJpeg(Out("good.jpg"), RedBlue(96, 80));
  const std::string jpeg = ReadFile(Out("good.jpg"));
  test::WriteFile(Out("truncated.jpg"), jpeg.substr(0, jpeg.size() / 2));
  WritePng(Out("good.png"), RedBlue(96, 80));
  std::string png = ReadFile(Out("good.png"));
  png[32] = static_cast<char>(png[32] ^ 0x5A);  // the header chunk's checksum
  test::WriteFile(Out("badsum.png"), png);

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--cover", Out("missing.jpg")}, "missing.jpg"},
      {{"--root", Out("good.jpg"), "--table", Out("truncated.jpg")}, "truncated.jpg"},
      {{"--background", Out("badsum.png")}, "badsum.png"},
      {{"--cover"}, "--cover needs a value"},
  };
  const auto before = Snapshot(home_.Path());
  for (const Case& c : cases) {
    std::vector<std::string> args = {cover_, "-o", Out("x.png")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = Render(args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Out("x.png"))) << c.says;
  }
  EXPECT_EQ(Snapshot(home_.Path()), before) << "not even the log";
}

// A spine as print templates lay it out, upright with its head at the top, is drawn as the same
// picture turned to lie along the spine.
TEST_F(RenderPicturesTest, AnUprightSpinePictureLiesAlongTheSpine) {
  Bitmap lying(96, 24);
  for (int y = 0; y < lying.Height; ++y)
    for (int x = 0; x < lying.Width; ++x) {
      std::uint8_t* p = lying.Row(y) + 3 * x;
      p[0] = static_cast<std::uint8_t>(x * 2);
      p[1] = static_cast<std::uint8_t>(y * 8);
      p[2] = x < 12 ? 255 : 0;
    }
  // The same picture a quarter turn clockwise: its left edge (the head) comes to the top.
  Bitmap upright(lying.Height, lying.Width);
  for (int y = 0; y < upright.Height; ++y)
    for (int x = 0; x < upright.Width; ++x) {
      const std::uint8_t* from = lying.Row(lying.Height - 1 - x) + 3 * y;
      std::copy(from, from + 3, upright.Row(y) + 3 * x);
    }
  WritePng(Out("lying.png"), lying);
  WritePng(Out("upright.png"), upright);
  ASSERT_EQ(Render({cover_, "--root", Out("lying.png"), "-o", Out("lying-out.png")}).status, 0);
  ASSERT_EQ(Render({cover_, "--root", Out("upright.png"), "-o", Out("upright-out.png")}).status, 0);
  EXPECT_EQ(ReadFile(Out("lying-out.png")), ReadFile(Out("upright-out.png")));
}

}  // namespace
}  // namespace qe
