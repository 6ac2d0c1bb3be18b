// The new command, run as the built executable on a fresh program folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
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
#include "support/crafted_pictures.h"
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
  for (const Expected e : {Expected{1, 512, 256}, Expected{2, 512, 256}, Expected{3, 256, 256},
                           Expected{4, 256, 256}}) {
    const std::string file = Book("Art") + "/main" + std::to_string(e.n) + ".jpg";
    const Bitmap picture = ReadJpeg(file);
    EXPECT_EQ(picture.Width, e.width) << file;
    EXPECT_EQ(picture.Height, e.height) << file;
  }
  // The given pictures, not mirrored; the root, not given, is plain in the colour of the cover
  // picture's left edge.
  const Bitmap root = ReadJpeg(Book("Art") + "/main2.jpg");
  for (const int x : {0, root.Width - 1}) {
    const std::uint8_t* pixel = root.Row(root.Height / 2) + 3 * x;
    EXPECT_GT(pixel[0], 180) << x;
    EXPECT_LT(pixel[2], 60) << x;
  }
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
  // Nothing is drawn, so no GL context is made and the shipped models are not loaded.
  EXPECT_NE(log.find("Setting pixel format"), std::string::npos);
  EXPECT_EQ(log.find("Loading book.kgl"), std::string::npos);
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

// A picture is refused like any other bad one (before anything is written), by its name and
// the limit, without the program allocating for what its header claims.
TEST_F(NewCommandTest, PicturesClaimingHugeSizesAreRefusedNamingTheLimit) {
  test::WriteFile(Work("huge.png"), test::PngClaiming(100000, 100000));
  test::WriteJpegClaiming(Work("huge.jpg"), 60000, 60000);
  test::WriteFile(Work("many.png"), test::PngClaiming(15000, 15000));
  struct Case {
    const char* option;
    const char* file;
    const char* says;
  } cases[] = {
      {"--cover", "huge.png", "huge.png (100000 x 100000 pixels, more than 16384 a side)"},
      {"--root", "huge.jpg", "huge.jpg (60000 x 60000 pixels, more than 16384 a side)"},
      {"--background", "many.png", "many.png (15000 x 15000 pixels, more than 200 megapixels)"}};
  const auto before = Snapshot(home_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const RunResult run = New({"x.qe", c.option, c.file});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Picture too large: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(fs::exists(Work("x.qe")));
  EXPECT_EQ(Snapshot(home_.Path()), before);
}

TEST_F(NewCommandTest, WithForceReplacesAnExistingCoverAndReusesItsBookFolder) {
  test::WriteFile(Work("Art.qe"), "an older cover");
  fs::create_directories(Book("Art"));
  test::WriteFile(Book("Art") + "/main1.jpg", "old picture");
  test::WriteFile(Book("Art") + "/0.jpg", "an item's picture");
  // A cover of the user's that happens to be called "unnamed".
  fs::create_directories(Book("unnamed"));
  test::WriteFile(Book("unnamed") + "/main2.jpg", "mine");
  const auto unnamed = Snapshot(Book("unnamed"));

  WriteJpeg(Work("front.jpg"), RedBlue(64, 64));
  const RunResult run = New({"Art.qe", "--cover", "front.jpg", "--force"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBack(Work("Art.qe"))->ObjectKind, 1);
  EXPECT_EQ(ReadJpeg(Book("Art") + "/main1.jpg").Width, 64);
  EXPECT_EQ(ReadFile(Book("Art") + "/0.jpg"), "an item's picture");
  EXPECT_EQ(Snapshot(Book("unnamed")), unnamed);
}

TEST_F(NewCommandTest, RefusesToReplaceAnythingWithoutForce) {
  fs::create_directories(Work("p1"));
  fs::create_directories(Work("p2"));
  WriteJpeg(Work("red.jpg"), test::Filled(64, 96, 200, 30, 30));
  WriteJpeg(Work("blue.jpg"), test::Filled(64, 96, 30, 30, 200));
  const RunResult first = New({"p1/book.qe", "--cover", "red.jpg"});
  ASSERT_EQ(first.status, 0) << first.err;
  test::WriteFile(Work("mine.qe"), "a cover of mine");

  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      // Covers of one name in different folders would share one book folder.
      {{"p2/book.qe", "--cover", "blue.jpg"},
       "quirelle new: p2/book.qe not made: its book folder " + Book("book") +
           "/ exists already; give --force to replace its pictures"},
      {{"p1/book", "--cover", "blue.jpg"},
       "quirelle new: p1/book.qe not made: the file and its book folder " + Book("book") +
           "/ exist already; give --force to replace them"},
      {{"mine.qe"},
       "quirelle new: mine.qe not made: the file exists already; give --force to replace it"},
      // The demo that the program folder holds is the user's as much as any other cover.
      {{"demo.qe"}, "its book folder " + Book("demo") + "/ exists already"},
  };
  const auto home = Snapshot(home_.Path());
  const auto work = Snapshot(work_.Path());
  for (const Case& c : cases) {
    const RunResult run = New(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.args[0];
  }
  // Refused before the program started: not even the log was written.
  EXPECT_EQ(Snapshot(home_.Path()), home);
  EXPECT_EQ(Snapshot(work_.Path()), work);

  // Asked to, the second cover takes the book folder over.
  const RunResult forced = New({"p2/book.qe", "--cover", "blue.jpg", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_TRUE(fs::exists(Work("p2/book.qe")));
  const Bitmap front = ReadJpeg(Book("book") + "/main1.jpg");
  EXPECT_GT(front.Row(front.Height / 2)[3 * (front.Width / 2) + 2], 150);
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

  const RunResult run = New({coverPath, "--cover", "front.jpg", "--force"});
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
  const RunResult copy = New({"Art.qe", "--cover", "front.jpg", "--force"});
  EXPECT_EQ(copy.status, 1);
  EXPECT_NE(copy.err.find("could not be copied"), std::string::npos) << copy.err;
  EXPECT_EQ(ReadFile(Work("Art.qe")), "an older cover");
  after = Snapshot(home_.Path());
  after.erase(home_.Folder() + "log.txt");
  expected = art;
  expected.erase(home_.Folder() + "log.txt");
  EXPECT_EQ(after, expected);

  // A new book folder is in place when the cover file can't be written: it goes again.
  const auto home = Snapshot(home_.Path());
  const RunResult late = New({"/proc/Fresh.qe", "--cover", "front.jpg"});
  EXPECT_EQ(late.status, 1);
  EXPECT_NE(late.err.find("Can't save!"), std::string::npos) << late.err;
  after = Snapshot(home_.Path());
  after.erase(home_.Folder() + "log.txt");
  expected = home;
  expected.erase(home_.Folder() + "log.txt");
  EXPECT_EQ(after, expected);

  // Without books/ the pictures have nowhere to go: nothing is saved.
  fs::remove(Work("Art.qe"));
  fs::remove_all(home_.Folder() + "books");
  const RunResult noBooks = New({"Art.qe"});
  EXPECT_EQ(noBooks.status, 1);
  EXPECT_NE(noBooks.err.find(home_.Folder() + "books/"), std::string::npos) << noBooks.err;
  EXPECT_FALSE(fs::exists(Work("Art.qe")));
  EXPECT_FALSE(fs::exists(home_.Folder() + "books"));
}

// A picture in four colours, one a quarter: top left, top right, bottom left, bottom right.
using Colour = std::array<std::uint8_t, 3>;
constexpr Colour kRed{220, 30, 30}, kGreen{30, 200, 30}, kBlue{30, 30, 220}, kYellow{220, 220, 30};

Bitmap Quarters(int width, int height, const std::array<Colour, 4>& colours) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Colour& c = colours[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
      std::copy(c.begin(), c.end(), picture.Row(y) + 3 * x);
    }
  return picture;
}

// A spine as print templates lay it out: upright, the head at the top and the tops of the
// title's letters towards the front board, on the right. Red and green at the head, red and
// blue on the front board's side.
Bitmap UprightSpine(int width, int height) {
  return Quarters(width, height, {kGreen, kRed, kYellow, kBlue});
}

bool Near(const std::uint8_t* pixel, const Colour& c) {
  for (std::size_t i = 0; i < 3; ++i)
    if (std::abs(pixel[i] - c[i]) > 40) return false;
  return true;
}

TEST_F(NewCommandTest, TheSpineRunsAlongTheBookAsItsPictureShows) {
  // A front whose edge at the spine is orange, with a white frame line at the very edge.
  Bitmap front = test::Filled(400, 600, 30, 170, 170);
  for (int y = 0; y < front.Height; ++y)
    for (int x = 0; x < 40; ++x) {
      const Colour c = x == 0 ? Colour{255, 255, 255} : Colour{230, 120, 20};
      std::copy(c.begin(), c.end(), front.Row(y) + 3 * x);
    }
  WritePng(Work("front.png"), front);
  WritePng(Work("upright.png"), UprightSpine(200, 2400));
  WritePng(Work("lying.png"), Quarters(400, 100, {kGreen, kRed, kYellow, kBlue}));

  struct Case {
    std::vector<std::string> args;
    bool wide;                    // main2.jpg wider than tall
    std::array<Colour, 4> shows;  // its quarters
  };
  const Colour orange{230, 120, 20};
  const Case cases[] = {
      // Turned a quarter anticlockwise: the head at the left edge, the front's side at the top.
      {{"--root", "upright.png"}, true, {kRed, kBlue, kGreen, kYellow}},
      // Lying already: taken as it is.
      {{"--root", "lying.png"}, true, {kGreen, kRed, kYellow, kBlue}},
      // No spine given: plain, in the colour of the front's edge at the spine.
      {{"--cover", "front.png"}, true, {orange, orange, orange, orange}},
  };
  int round = 0;
  for (const Case& c : cases) {
    const std::string name = "spine" + std::to_string(++round);
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), name);
    const RunResult run = New(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Bitmap root = ReadJpeg(Book(name) + "/main2.jpg");
    EXPECT_EQ(root.Width > root.Height, c.wide) << name;
    const int xs[] = {root.Width / 4, root.Width * 3 / 4};
    const int ys[] = {root.Height / 4, root.Height * 3 / 4};
    for (std::size_t q = 0; q < 4; ++q) {
      const std::uint8_t* pixel = root.Row(ys[q / 2]) + 3 * xs[q % 2];
      EXPECT_TRUE(Near(pixel, c.shows[q])) << name << " quarter " << q << ": " << int(pixel[0])
                                           << "," << int(pixel[1]) << "," << int(pixel[2]);
    }
  }
}

// Where the pixels of one colour lie in a picture: their count and mean position.
struct Spot {
  int Count = 0;
  double X = 0, Y = 0;
};

Spot Find(const Bitmap& picture, bool (*is)(const std::uint8_t*)) {
  Spot spot;
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x)
      if (is(picture.Row(y) + 3 * x)) {
        ++spot.Count;
        spot.X += x;
        spot.Y += y;
      }
  if (spot.Count > 0) spot.X /= spot.Count, spot.Y /= spot.Count;
  return spot;
}

// By hue, as the light shades them.
bool Reddish(const std::uint8_t* p) {
  return p[0] > p[1] + 60 && p[0] > p[2] + 60;
}
bool Greenish(const std::uint8_t* p) {
  return p[1] > p[0] + 60 && p[1] > p[2] + 60;
}
bool Bluish(const std::uint8_t* p) {
  return p[2] > p[0] + 60 && p[2] > p[1] + 60;
}
bool Yellowish(const std::uint8_t* p) {
  return p[0] > p[2] + 60 && p[1] > p[2] + 60;
}
bool Teal(const std::uint8_t* p) {
  return p[1] > p[0] + 60 && p[2] > p[0] + 60;
}

TEST_F(NewCommandTest, AFrontSpineAndBackgroundAloneMakeAReadableBook) {
  WritePng(Work("front.png"), test::Filled(1600, 2400, 30, 170, 170));
  WritePng(Work("spine.png"), UprightSpine(200, 2400));
  WritePng(Work("back.png"), test::Filled(1920, 1080, 128, 128, 128));
  const RunResult run =
      New({"book.qe", "--cover", "front.png", "--root", "spine.png", "--background", "back.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::unique_ptr<tCover> cover = ReadBack(Work("book.qe"));
  // 2:3 on a front board of 3.9 x 5 units: 0.667 * 5 / 3.9, kept to the bars' steps.
  EXPECT_EQ(cover->SizeX, 43 / 50.0f);
  EXPECT_EQ(cover->SizeY, 1.0f);
  EXPECT_EQ(cover->SizeZ, 1.0f);

  auto render = [this](const std::string& file) {
    test::RunOptions options;
    options.Home = home_.Folder();
    options.WorkingDir = work_.Folder();
    const RunResult drawn = RunQuirelle(options, {"render", "book.qe", "-o", file});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    return ReadPng(Work(file));
  };
  // Seen from the front, the front board has the picture's shape.
  const Bitmap ahead = render("ahead.png");
  int left = ahead.Width, right = -1, top = ahead.Height, bottom = -1;
  for (int y = 0; y < ahead.Height; ++y)
    for (int x = 0; x < ahead.Width; ++x)
      if (Teal(ahead.Row(y) + 3 * x)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GT(right, left);
  const double shape = double(right - left + 1) / (bottom - top + 1);
  EXPECT_NEAR(shape, 1600.0 / 2400, 0.02);

  // Turned to show the spine (the front board on the right), its title runs from head to tail
  // with the tops of its letters towards the front board.
  cover->ViewYaw = 80;
  test::WriteFile(Work("book.qe"),
                  std::string(reinterpret_cast<const char*>(cover.get()), sizeof(tCover)));
  const Bitmap side = render("side.png");
  const Spot headFront = Find(side, Reddish), headBack = Find(side, Greenish);
  const Spot tailFront = Find(side, Bluish), tailBack = Find(side, Yellowish);
  for (const Spot& s : {headFront, headBack, tailFront, tailBack}) ASSERT_GT(s.Count, 200);
  EXPECT_LT(headFront.Y + 100, tailFront.Y);
  EXPECT_LT(headBack.Y + 100, tailBack.Y);
  EXPECT_GT(headFront.X, headBack.X + 5);
  EXPECT_GT(tailFront.X, tailBack.X + 5);
}

}  // namespace
}  // namespace qe
