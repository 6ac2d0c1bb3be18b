// The new command, run as the built executable on a fresh program folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/error.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/picture_file.h"
#include "codecs/png.h"
#include "document/cover_reader.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::RedBlue;
using test::RunQuirelle;
using test::RunResult;
using test::Snapshot;

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

class NewCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder())); }

  RunResult New(std::vector<std::string> args) {
    args.insert(args.begin(), "new");
    test::RunOptions options;
    options.Home = home_.Folder();
    options.WorkingDir = work_.Folder();
    return RunQuirelle(options, args);
  }

  std::unique_ptr<tCover> ReadBack(const std::string& path) {
    try {
      return ReadCoverFile(path, home_.Folder());
    } catch (const Error& e) {
      ADD_FAILURE() << e.what();
      return std::make_unique<tCover>();
    }
  }

  std::string Work(const std::string& name) const { return work_.Folder() + name; }
  std::string Book(const std::string& name) const { return home_.Folder() + "books/" + name; }

  TempDir home_;
  TempDir work_;  // the current folder of the runs, where the pictures and covers lie
};

TEST_F(NewCommandTest, MakesACoverFromJpegAndPngPictures) {
  WriteJpeg(Work("front.jpg"), RedBlue(300, 200));
  WritePng(Work("back.png"), RedBlue(100, 60));
  WritePng(Work("table.png"), RedBlue(128, 128));
  const RunResult run = New({"Art.qe",        "--cover",
                             "front.jpg",     "--background=back.png",
                             "--table",       "table.png",
                             "--box",         "--proportions",
                             "1.5,0.2,1.234", "--hq-resize",
                             "--draw-table",  "--shadow",
                             "--reflection",  "--draw-background",
                             "--back-color",  "#336699",
                             "--turn",        "-30",
                             "--tilt",        "20",
                             "--zoom",        "0.8"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(Book("Art")), std::string::npos) << run.out;

  const auto cover = ReadBack(Work("Art.qe"));
  EXPECT_EQ(cover->ObjectKind, 0);
  EXPECT_EQ(cover->SizeX, 1.5f);
  EXPECT_EQ(cover->SizeY, 0.2f);
  EXPECT_EQ(cover->SizeZ, 62 / 50.0f) << "kept to the track bar's steps";
  EXPECT_EQ(cover->HQTextureResizing, 1);
  EXPECT_EQ(cover->DrawTable, 1);
  EXPECT_EQ(cover->Shadow, 1);
  EXPECT_EQ(cover->Reflection, 1);
  EXPECT_EQ(cover->DrawBackground, 1);
  EXPECT_EQ(cover->BackColor, 0x00996633u);
  EXPECT_EQ(cover->ViewYaw, -30.0f);
  EXPECT_EQ(cover->ViewPitch, 20.0f);
  EXPECT_EQ(cover->ViewZoom, 0.8f);
  EXPECT_EQ(cover->ViewSpin, 180.0f);
  EXPECT_EQ(cover->BackPictureWidth, 100) << "the background's own size";
  EXPECT_EQ(cover->BackPictureHeight, 60);
  EXPECT_EQ(cover->ItemCount, 0);

  // Power-of-two textures; with high quality resizing even a 128-pixel side grows to 256.
  struct Expected {
    int n, width, height;
  };
  for (const Expected e : {Expected{1, 512, 256}, Expected{2, 512, 64}, Expected{3, 256, 256},
                           Expected{4, 256, 256}}) {
    const std::string file = Book("Art") + "/main" + std::to_string(e.n) + ".jpg";
    const Bitmap picture = ReadJpeg(file);
    EXPECT_EQ(picture.Width, e.width) << file;
    EXPECT_EQ(picture.Height, e.height) << file;
  }
  // The given pictures, not mirrored; the root keeps the default picture.
  for (int n : {1, 3, 4}) {
    const Bitmap picture = ReadJpeg(Book("Art") + "/main" + std::to_string(n) + ".jpg");
    const std::uint8_t* left = picture.Row(picture.Height / 2) + 3 * (picture.Width / 8);
    const std::uint8_t* right = picture.Row(picture.Height / 2) + 3 * (picture.Width * 7 / 8);
    EXPECT_GT(left[0], 180) << n;
    EXPECT_LT(left[2], 60) << n;
    EXPECT_GT(right[2], 180) << n;
  }
  // The scratch folder of a new cover is not left behind.
  EXPECT_FALSE(fs::exists(Book("unnamed")));
  const std::string log = ReadFile(home_.Folder() + "log.txt");
  EXPECT_NE(log.find("Loading Texture from front.jpg"), std::string::npos);
  EXPECT_NE(log.find("Lanzoch resizing "), std::string::npos);
}

TEST_F(NewCommandTest, WithoutOptionsTheDefaultsAreSaved) {
  const RunResult run = New({"plain"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto cover = ReadBack(Work("plain.qe"));
  EXPECT_EQ(cover->ObjectKind, 1);
  EXPECT_EQ(cover->SizeX, 1.0f);
  EXPECT_EQ(cover->DrawTable, 0);
  EXPECT_EQ(cover->HQTextureResizing, 0);
  EXPECT_EQ(cover->BackColor, 0xFFFFFFu);
  EXPECT_EQ(cover->BackPictureWidth, 1024);
  EXPECT_EQ(cover->ViewZoom, 0.5f);
  const char* defaults[] = {"book_0.jpg", "book_2.jpg", "back.jpg", "table.jpg"};
  for (int n = 1; n <= 4; ++n) {
    const Bitmap saved = ReadJpeg(Book("plain") + "/main" + std::to_string(n) + ".jpg");
    const Bitmap shipped = ReadJpeg(home_.Folder() + defaults[n - 1]);
    EXPECT_EQ(saved.Width, shipped.Width) << n;
    EXPECT_EQ(saved.Height, shipped.Height) << n;
  }
}

TEST_F(NewCommandTest, RefusesBadValuesAndPicturesAndLeavesNothing) {
  WriteJpeg(Work("good.jpg"), RedBlue(64, 64));
  const std::string jpeg = ReadFile(Work("good.jpg"));
  test::WriteFile(Work("truncated.jpg"), jpeg.substr(0, jpeg.size() / 2));
  WritePng(Work("good.png"), RedBlue(64, 64));
  std::string png = ReadFile(Work("good.png"));
  png[32] = static_cast<char>(png[32] ^ 0x5A);  // the header chunk's checksum
  test::WriteFile(Work("badsum.png"), png);
  WritePng(Work("line.png"), RedBlue(64, 1));
  test::WriteFile(Work("text.jpg"), "not a picture");

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"x.qe", "--proportions", "2.1,1,1"}, "each from 0.2 to 2.0"},
      {{"x.qe", "--proportions", "0.1,1,1"}, "each from 0.2 to 2.0"},
      {{"x.qe", "--proportions", "1,1"}, "three numbers X,Y,Z"},
      {{"x.qe", "--proportions", "1,1,1,1"}, "three numbers X,Y,Z"},
      {{"x.qe", "--proportions", "1,,1"}, "three numbers X,Y,Z"},
      {{"x.qe", "--proportions", "1,nan,1"}, "three numbers X,Y,Z"},
      {{"x.qe", "--proportions", "1,1e9,1"}, "each from 0.2 to 2.0"},
      {{"x.qe", "--proportions", "1,0.5x,1"}, "three numbers X,Y,Z"},
      {{"x.qe", "--cover", "missing.jpg"}, "missing.jpg"},
      {{"x.qe", "--cover", "good.jpg", "--root", "truncated.jpg"}, "truncated.jpg"},
      {{"x.qe", "--table", "badsum.png"}, "badsum.png"},
      {{"x.qe", "--background", "text.jpg"}, "text.jpg"},
      {{"x.qe", "--background", "line.png"}, "line.png (64x1)"},
      {{"x.qe", "--cover"}, "--cover needs a value"},
      {{"x.qe", "--shadow=1"}, "--shadow takes no value"},
      {{"x.qe", "--back-color", "12345"}, "RRGGBB"},
      {{"x.qe", "--tilt", "91"}, "-90 to 90"},
      {{"x.qe", "--zoom", "0"}, "0.0001 to 4"},
      {{"x.qe", "--fast"}, "unknown option --fast"},
      {{"x.qe", "y.qe"}, "more than one cover file"},
      {{"--box"}, "no cover file given"},
      {{"./"}, "no usable cover name"},
      {{"nowhere/x.qe"}, "no folder nowhere"},
  };
  const auto before = Snapshot(home_.Path());
  for (const Case& c : cases) {
    const RunResult run = New(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << shown << "\n" << run.err;
    EXPECT_EQ(run.out, "") << shown;
  }
  EXPECT_FALSE(fs::exists(Work("x.qe")));
  EXPECT_FALSE(fs::exists(Work("x")));
  // Refused before the program started: not even the log was written.
  EXPECT_EQ(Snapshot(home_.Path()), before);
}

TEST_F(NewCommandTest, ReplacesAnExistingCoverAndReusesItsBookFolder) {
  test::WriteFile(Work("Art.qe"), "an older cover");
  fs::create_directories(Book("Art"));
  test::WriteFile(Book("Art") + "/main1.jpg", "old picture");
  test::WriteFile(Book("Art") + "/0.jpg", "an item's picture");
  // A cover of the user's that happens to be called "unnamed".
  fs::create_directories(Book("unnamed"));
  test::WriteFile(Book("unnamed") + "/main2.jpg", "mine");
  const auto unnamed = Snapshot(Book("unnamed"));

  WriteJpeg(Work("front.jpg"), RedBlue(64, 64));
  const RunResult run = New({"Art.qe", "--cover", "front.jpg"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBack(Work("Art.qe"))->ObjectKind, 1);
  EXPECT_EQ(ReadJpeg(Book("Art") + "/main1.jpg").Width, 64);
  EXPECT_EQ(ReadFile(Book("Art") + "/0.jpg"), "an item's picture");
  EXPECT_EQ(Snapshot(Book("unnamed")), unnamed);
}

TEST_F(NewCommandTest, AFailureAfterTheStartPutsEverythingBack) {
  WriteJpeg(Work("front.jpg"), RedBlue(64, 64));
  // A folder no file can be written to, not even by root: saving fails after preparation.
  const std::string name = "Blocked";
  const std::string coverPath = "/proc/" + name + ".qe";
  fs::create_directories(Book(name));
  test::WriteFile(Book(name) + "/main1.jpg", "old picture");
  const auto before = Snapshot(home_.Path());
  const auto covers = Snapshot(work_.Path());

  const RunResult run = New({coverPath, "--cover", "front.jpg"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Can't save!"), std::string::npos) << run.err;
  EXPECT_EQ(Snapshot(work_.Path()), covers);
  auto after = Snapshot(home_.Path());
  after.erase(home_.Folder() + "log.txt");
  auto expected = before;
  expected.erase(home_.Folder() + "log.txt");
  EXPECT_EQ(after, expected);
  EXPECT_NE(ReadFile(home_.Folder() + "log.txt").find("ERROR : SAVING FAILED"), std::string::npos);

  // The cover file is written, then a picture can't be copied into the book folder: the older
  // cover comes back, and the pictures that were copied go again.
  test::WriteFile(Work("Art.qe"), "an older cover");
  fs::create_directories(Book("Art") + "/main1.jpg");
  const auto art = Snapshot(home_.Path());
  const RunResult copy = New({"Art.qe", "--cover", "front.jpg"});
  EXPECT_EQ(copy.status, 1);
  EXPECT_NE(copy.err.find("could not be copied"), std::string::npos) << copy.err;
  EXPECT_EQ(ReadFile(Work("Art.qe")), "an older cover");
  after = Snapshot(home_.Path());
  after.erase(home_.Folder() + "log.txt");
  expected = art;
  expected.erase(home_.Folder() + "log.txt");
  EXPECT_EQ(after, expected);

  // Without books/ the pictures have nowhere to go: nothing is saved.
  fs::remove(Work("Art.qe"));
  fs::remove_all(home_.Folder() + "books");
  const RunResult noBooks = New({"Art.qe"});
  EXPECT_EQ(noBooks.status, 1);
  EXPECT_NE(noBooks.err.find("books/unnamed"), std::string::npos) << noBooks.err;
  EXPECT_FALSE(fs::exists(Work("Art.qe")));
  EXPECT_FALSE(fs::exists(home_.Folder() + "books"));
}

}  // namespace
}  // namespace qe
