// The render command, run as the built executable on a cover laid out by hand.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "app/program.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_defaults.h"
#include "document/save_book.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::Filled;
using test::Refusal;
using test::RunQuirelle;
using test::RunResult;
using test::Snapshot;

namespace fs = std::filesystem;
using test::ExpectRefusals;
using test::ReadFile;
using test::TempDir;

// The pixels of a 24-bit BMP file, top row first.
Bitmap ReadBmp24(const std::string& path) {
  // Any check below that fails returns an empty Bitmap, whose Pixels then differ from the frame
  // they are compared with.
  const std::string bytes = ReadFile(path);
  // 54 bytes is the BMP file header (14) plus the basic info header (40); anything shorter, or not
  // starting with "BM", cannot hold the fields read next.
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return Bitmap();
  std::int32_t width = 0, height = 0;
  std::uint16_t bits = 0;
  std::uint32_t offset = 0;
  // The fields sit at fixed offsets in the BMP format: pixel data start at 10, width at 18, height
  // at 22, bits per pixel at 28. memcpy copies them as the file stores them, little-endian, so the
  // values are right on a little-endian host.
  std::memcpy(&offset, bytes.data() + 10, 4);
  std::memcpy(&width, bytes.data() + 18, 4);
  std::memcpy(&height, bytes.data() + 22, 4);
  std::memcpy(&bits, bytes.data() + 28, 2);
  // Only 24-bit pictures stored bottom-up are read. A negative height, which BMP uses for top-down
  // rows, gives the empty Bitmap.
  if (bits != 24 || width <= 0 || height <= 0) return Bitmap();
  // Each stored row is padded to a multiple of 4 bytes. Width 160 gives 480, already a multiple,
  // and width 5 gives 15, rounded up to 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // Rejects files too short to hold every padded row after the pixel data offset.
  if (bytes.size() < offset + stride * height) return Bitmap();
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    // BMP stores the bottom row first, so output row y is read from stored row height-1-y.
    const char* row = bytes.data() + offset + stride * (height - 1 - y);
    // Stored pixels are blue, green, red. Index 2-k swaps them into the red, green, blue order the
    // PNG reader returns, so the two Pixels vectors can be compared byte for byte.
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < 3; ++k)
        picture.Row(y)[3 * x + k] = static_cast<std::uint8_t>(row[3 * x + 2 - k]);
  }
  // Rows in the returned Bitmap carry no padding, 3 bytes per pixel.
  return picture;
}

// A program folder with the shipped resources and the cover "Art": a BOOK on the table with
// reflection and shadow, two items, and its pictures in books/Art.
class RenderCommandTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test starts from a freshly seeded program folder and an
  // unmodified cover.
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    book_ = home_.Folder() + "books/Art/";
    fs::create_directories(book_);
    // Left half red (220,30,30). The loop below swaps red and blue for columns 32 to 63, so the
    // right half is blue (30,30,220). DrawsTheCoverInItsSavedView looks for this split.
    Bitmap cover = Filled(64, 64, 220, 30, 30);
    for (int y = 0; y < 64; ++y)
      for (int x = 32; x < 64; ++x) cover.Row(y)[3 * x] = 30, cover.Row(y)[3 * x + 2] = 220;
    WriteJpeg(book_ + "main1.jpg", cover);
    WriteJpeg(book_ + "main2.jpg", Filled(32, 64, 240, 240, 240));
    // Its 48x32 size is what WithoutARecordedSizeTheBackgroundPictureGivesIt expects as the output
    // size once the recorded size is cleared.
    WriteJpeg(book_ + "main3.jpg", Filled(48, 32, 40, 60, 120));
    // A copy of the shipped table picture, so the book's own table picture decodes even after a
    // test damages the shipped one.
    fs::copy_file(home_.Folder() + "table.jpg", book_ + "main4.jpg");
    WriteJpeg(book_ + "0.jpg", Filled(32, 16, 250, 220, 0));
    WriteJpeg(book_ + "1.jpg", Filled(16, 16, 128, 128, 128));

    // This host and Program live only long enough to write the cover file. Every render goes
    // through the built executable.
    test::RecordingHost host;
    Program program(host, home_.Folder());
    ResetCoverDefaults(program);
    tCover& c = program.Cover;
    c.DrawTable = c.Reflection = c.Shadow = 1;
    // Stored as 0x00BBGGRR, so the background's red, green and blue are 0x99, 0x66 and 0x33, as
    // the corner pixel check expects.
    c.BackColor = 0x00336699;
    // 160x120 is the size the output takes when no --size is given.
    c.BackPictureWidth = 160;
    c.BackPictureHeight = 120;
    c.ItemCount = 2;
    for (int i = 0; i < 2; ++i) SetItemDefaults(c.Items[i]);
    c.Items[0].PosY = 1.2f;
    // APictureOrModelThatCannotBeReadFailsAndWritesNothing counts on this item loading 1.jpg three
    // times.
    c.Items[1].Method = 5;  // bump mapping: relief maps too
    c.Items[1].PosY = -1.6f;
    c.Items[1].Height = 0.5f;
    program.View.Spin = 200;
    program.View.Pitch = 15;
    // The cover's name matches the books/Art/ folder filled above, which holds its pictures.
    cover_ = home_.Folder() + "books/Art.qe";
    ASSERT_NO_THROW(SaveBook(program, cover_));
  }

  // Prepends the subcommand and points the executable at the seeded folder as its home.
  RunResult Render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    test::RunOptions options;
    options.Home = home_.Folder();
    return RunQuirelle(options, args);
  }
  // Outputs go to a folder apart from home, so a Snapshot of home only sees what the run changes
  // there.
  std::string Out(const std::string& name) const { return out_.Folder() + name; }

  TempDir home_;
  TempDir out_;
  std::string book_;
  std::string cover_;
};

TEST_F(RenderCommandTest, WritesEachFormatAtTheCoversSize) {
  // "A.PNG" checks that the extension is matched without regard to case.
  for (const char* name : {"a.png", "a.jpg", "a.jpeg", "a.bmp", "A.PNG"}) {
    const RunResult run = Render({cover_, "-o", Out(name)});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(run.err, "") << name;
  }
  const Bitmap png = ReadPng(Out("a.png"));
  EXPECT_EQ(png.Width, 160);
  EXPECT_EQ(png.Height, 120);
  // The same frame in every format: BMP exactly, JPEG nearly.
  EXPECT_EQ(ReadBmp24(Out("a.bmp")).Pixels, png.Pixels);
  // The upper-case name must give the same pixels as the lower-case PNG.
  EXPECT_EQ(ReadPng(Out("A.PNG")).Pixels, png.Pixels);
  for (const char* name : {"a.jpg", "a.jpeg"}) {
    const Bitmap jpeg = ReadJpeg(Out(name));
    ASSERT_EQ(jpeg.Pixels.size(), png.Pixels.size()) << name;
    // The mean absolute difference per channel byte must stay under 3. At 160x120x3 = 57600 bytes,
    // the summed difference must stay under 172800.
    long long difference = 0;
    for (std::size_t i = 0; i < png.Pixels.size(); ++i)
      difference += std::abs(jpeg.Pixels[i] - png.Pixels[i]);
    EXPECT_LT(difference / static_cast<double>(png.Pixels.size()), 3) << name;
  }
  // The top left corner is background: the cover's colour 0x00BBGGRR.
  EXPECT_EQ(png.Pixels[0], 0x99);
  EXPECT_EQ(png.Pixels[1], 0x66);
  EXPECT_EQ(png.Pixels[2], 0x33);

  // --size overrides the size recorded in the cover.
  EXPECT_EQ(Render({cover_, "--size", "200x100", "-o", Out("b.png")}).status, 0);
  const Bitmap sized = ReadPng(Out("b.png"));
  EXPECT_EQ(sized.Width, 200);
  EXPECT_EQ(sized.Height, 100);
}

// The saved view shows the BOOK's front: the cover picture, red on the left, blue on the right,
// between the two items.
TEST_F(RenderCommandTest, DrawsTheCoverInItsSavedView) {
  // The empty string means the run without --hq, so the same check covers the plain and the
  // high-quality renderer.
  for (const char* hq : {"", "8"}) {
    std::vector<std::string> args = {cover_, "-o", Out("a.png"), "--size", "320x240"};
    if (*hq != '\0') args.insert(args.end(), {"--hq", hq});
    ASSERT_EQ(Render(args).status, 0);
    const Bitmap picture = ReadPng(Out("a.png"));
    // Samples at fractions of the 320x240 frame, truncated. (0.42, 0.53) reads column 134, row
    // 127, and (0.58, 0.53) reads column 185.
    const auto at = [&](double x, double y) {
      const std::uint8_t* p =
          picture.Row(static_cast<int>(y * 240)) + 3 * static_cast<int>(x * 320);
      return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto left = at(0.42, 0.53);
    const auto right = at(0.58, 0.53);
    // A margin of 100 between red and blue leaves room for lighting while still telling the two
    // halves of the cover apart.
    EXPECT_GT(left[0], left[2] + 100) << hq << ": " << left[0] << " " << left[2];
    EXPECT_GT(right[2], right[0] + 100) << hq << ": " << right[0] << " " << right[2];
  }
}

TEST_F(RenderCommandTest, SeedAndTimeChangeThePicture) {
  struct Case {
    std::vector<std::string> first, second;
  };
  // Each pair differs in one option only, so a difference in the output can only come from that
  // option.
  const Case cases[] = {
      {{"--hq", "8", "--seed", "1"}, {"--hq", "8", "--seed", "2"}},
      {{"--time", "0"}, {"--time", "700"}},  // the light has moved
  };
  for (const Case& c : cases) {
    std::vector<std::string> first = {cover_, "-o", Out("1.png")};
    std::vector<std::string> second = {cover_, "-o", Out("2.png")};
    first.insert(first.end(), c.first.begin(), c.first.end());
    second.insert(second.end(), c.second.begin(), c.second.end());
    ASSERT_EQ(Render(first).status, 0);
    ASSERT_EQ(Render(second).status, 0);
    // The last argument of the second run, "2" or "700", names the case that failed.
    EXPECT_NE(ReadPng(Out("1.png")).Pixels, ReadPng(Out("2.png")).Pixels) << c.second.back();
  }
}

TEST_F(RenderCommandTest, ChangesNothingButTheOutputAndTheLog) {
  // Taken before the run, so the comparison covers everything the render does to the program
  // folder.
  const auto before = Snapshot(home_.Path());
  ASSERT_EQ(Render({cover_, "-o", Out("a.png"), "--hq", "8"}).status, 0);
  auto after = Snapshot(home_.Path());
  const std::string log = home_.Folder() + "log.txt";
  // The log is the one entry allowed to change. After checking that it did, its earlier content is
  // copied in so the rest of the snapshot can be compared whole.
  EXPECT_NE(after[log], before.at(log));
  after[log] = before.at(log);
  EXPECT_EQ(after, before);
  // "Number of layers = 8" follows from the --hq 8 given above.
  const std::string text = ReadFile(log);
  for (const char* line : {"Quirelle(1.0 b18) :: OpenGL ", "Loading was completed.",
                           "Number of layers = 8", "HQ Rendering completed in "})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(RenderCommandTest, RefusesWhatItCannotDo) {
  const std::string png = Out("x.png");
  // Each case pairs the arguments with a fragment the error must contain. Sizes 15 and 8193 lie
  // just outside 16 to 8192. -1 and 2^32 are both refused for --time, and "1,5" shows that a comma
  // is not read as a decimal point.
  const Refusal cases[] = {
      {{cover_, "-o", Out("x.gif")}, ".jpg, .jpeg, .bmp or .png"},
      {{cover_, "-o", Out("x")}, ".jpg, .jpeg, .bmp or .png"},
      {{cover_, "-o", png, "--size", "15x100"}, "16 ... 8192"},
      {{cover_, "-o", png, "--size", "100x8193"}, "16 ... 8192"},
      {{cover_, "-o", png, "--size", "100"}, "WIDTHxHEIGHT"},
      {{cover_, "-o", png, "--size", "-20x100"}, "WIDTHxHEIGHT"},
      {{cover_, "-o", png, "--hq", "12"}, "8, 16, 32 or 64"},
      {{cover_, "-o", png, "--hq", "1"}, "8, 16, 32 or 64"},
      {{cover_, "-o", png, "--hq"}, "--hq needs a value"},
      {{cover_, "-o", png, "--seed", "x"}, "whole number"},
      {{cover_, "-o", png, "--time", "-1"}, "whole number"},
      {{cover_, "-o", png, "--time", "4294967296"}, "whole number"},
      {{cover_, "-o", png, "--fast"}, "unknown option --fast"},
      {{cover_, "-o", png, "--turn", "361"}, "--turn 361: give a number from -360 to 360"},
      {{cover_, "-o", png, "--tilt", "-90.5"}, "--tilt -90.5: give a number from -90 to 90"},
      {{cover_, "-o", png, "--zoom", "0"}, "--zoom 0: give a number from 0.0001 to 4"},
      {{cover_, "-o", png, "--zoom", "1,5"}, "--zoom 1,5: give a number from 0.0001 to 4"},
      {{cover_}, "no output file given (-o OUT or --out-dir DIR)"},
      {{"-o", png}, "no cover file"},
      {{cover_, cover_, "-o", png}, "give --out-dir DIR for several covers"},
  };
  ExpectRefusals(
      cases, [&](const std::vector<std::string>& args) { return Render(args); },
      "Usage: quirelle render COVER.qe... -o OUT|--out-dir DIR");
  // Every refusal happens before any output file is created.
  EXPECT_EQ(fs::directory_iterator(out_.Path()), fs::directory_iterator()) << "nothing written";
}

// A cover that can't be opened exits with 1, while the wrong arguments above exit with 2.
TEST_F(RenderCommandTest, ACoverThatCannotBeOpenedFails) {
  const std::string bytes = ReadFile(cover_);
  test::WriteFile(home_.Folder() + "books/short.qe", bytes.substr(0, 97111));
  std::string many = bytes;
  // Changing this one byte leaves the file the right length but out of range.
  many[3240] = 32;  // ItemCount above 31
  test::WriteFile(home_.Folder() + "books/many.qe", many);
  // Missing, truncated, out of range, and a directory in place of a file must all fail the same
  // way.
  for (const std::string& path :
       {home_.Folder() + "books/missing.qe", home_.Folder() + "books/short.qe",
        home_.Folder() + "books/many.qe", home_.Folder() + "books"}) {
    const RunResult run = Render({path, "-o", Out("x.png")});
    EXPECT_EQ(run.status, 1) << path;
    // One line: the message box's two lines joined.
    EXPECT_EQ(run.err.rfind("quirelle render: Can't open cover: " + path + ": ", 0), 0u) << run.err;
    // The only newline must be the last character.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(fs::exists(Out("x.png")));
  }
}

TEST_F(RenderCommandTest, AnOutputThatCannotBeWrittenFails) {
  const std::string missing = Out("missing/a.png");
  const RunResult run = Render({cover_, "-o", missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
  // The run must not create the missing folder to write into.
  EXPECT_FALSE(fs::exists(Out("missing")));
}

// A picture drawn without one of its pictures or models would look finished and be wrong: the
// command names each file once, fails, and leaves OUT as it was.
TEST_F(RenderCommandTest, APictureOrModelThatCannotBeReadFailsAndWritesNothing) {
  const std::string home = home_.Folder();
  // The exact line each unreadable file must produce, including the system's wording of the error.
  const auto cannotRead = [](const std::string& path) {
    return "quirelle render: Can't read " + path + ": No such file or directory\n";
  };
  struct Case {
    std::string hide;  // moved away for the run
    std::string says;  // all of stderr
  };
  const Case cases[] = {
      // The cover's book folder is gone (deleted, or it lies in another program folder).
      {home + "books/Art", cannotRead(book_ + "main1.jpg") + cannotRead(book_ + "main2.jpg") +
                               cannotRead(book_ + "main3.jpg") + cannotRead(book_ + "main4.jpg") +
                               cannotRead(book_ + "0.jpg") + cannotRead(book_ + "1.jpg")},
      {book_ + "main3.jpg", cannotRead(book_ + "main3.jpg")},
      // Loaded three times: the picture and its two relief maps.
      {book_ + "1.jpg", cannotRead(book_ + "1.jpg")},
      // Shipped resources; the book model fills five model slots.
      {home + "book.kgl", cannotRead(home + "book.kgl")},
      {home + "mask4.jpg", cannotRead(home + "mask4.jpg")},
  };
  // An existing output must survive every failed run untouched.
  test::WriteFile(Out("a.png"), "an older picture");
  for (const Case& c : cases) {
    // The file is moved back before the expectations run, so a failing case still leaves the
    // folder whole for the next one.
    fs::rename(c.hide, c.hide + ".away");
    const RunResult run = Render({cover_, "-o", Out("a.png")});
    fs::rename(c.hide + ".away", c.hide);
    EXPECT_EQ(run.status, 1) << c.hide;
    // stderr is compared whole, so a file loaded several times, like 1.jpg, must still be named
    // once.
    EXPECT_EQ(run.err, c.says) << c.hide;
    EXPECT_EQ(ReadFile(Out("a.png")), "an older picture") << c.hide;
  }

  // A picture that is there but can't be decoded is named with what is wrong with it.
  test::WriteFile(book_ + "0.jpg", "not a picture");
  // Damaged but present, 0.jpg gives a decode error instead of a read error, with its details in
  // parentheses.
  const RunResult damaged = Render({cover_, "-o", Out("b.png")});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err.rfind("quirelle render: Not a JPEG picture: " + book_ + "0.jpg (", 0), 0u)
      << damaged.err;
  EXPECT_FALSE(fs::exists(Out("b.png")));
}

// Only what the picture is drawn with counts: a default picture that the cover's own replaces,
// or a picture of the cover that a given one replaces, is not needed.
TEST_F(RenderCommandTest, APictureThatIsReplacedIsNotNeeded) {
  test::WriteFile(home_.Folder() + "table.jpg", "damaged");  // the cover has main4.jpg
  RunResult run = Render({cover_, "-o", Out("a.png")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // With the cover picture gone, the run can only succeed if --cover stands in for it.
  fs::remove(book_ + "main1.jpg");
  WriteJpeg(Out("front.jpg"), Filled(64, 64, 20, 200, 20));
  run = Render({cover_, "-o", Out("b.png"), "--cover", Out("front.jpg")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The size still comes from the cover's record, not from the given picture.
  EXPECT_EQ(ReadPng(Out("b.png")).Width, 160);
}

// --turn, --tilt and --zoom replace the saved view's angles and zoom for this picture only.
TEST_F(RenderCommandTest, TurnTiltAndZoomChangeOnlyThisPicturesView) {
  // Kept to check at the end that the view options never write back into the cover.
  const std::string cover = ReadFile(cover_);
  ASSERT_EQ(Render({cover_, "-o", Out("saved.png")}).status, 0);
  // The saved view given as options: the same picture.
  ASSERT_EQ(Render({cover_, "-o", Out("same.png"), "--turn", "0", "--tilt", "15", "--zoom", "0.5"})
                .status,
            0);
  // Whole files are compared, so matching the saved view leaves no difference at all.
  EXPECT_EQ(ReadFile(Out("same.png")), ReadFile(Out("saved.png")));
  // Each option on its own must move the picture away from the saved view.
  for (const std::vector<std::string>& view :
       {std::vector<std::string>{"--turn", "40"}, std::vector<std::string>{"--tilt", "-20"},
        std::vector<std::string>{"--zoom", "0.3"}}) {
    std::vector<std::string> args = {cover_, "-o", Out("view.png")};
    args.insert(args.end(), view.begin(), view.end());
    const RunResult run = Render(args);
    ASSERT_EQ(run.status, 0) << view[0] << ": " << run.err;
    EXPECT_NE(ReadPng(Out("view.png")).Pixels, ReadPng(Out("saved.png")).Pixels) << view[0];
  }
  EXPECT_EQ(ReadFile(cover_), cover);
}

TEST_F(RenderCommandTest, WithoutARecordedSizeTheBackgroundPictureGivesIt) {
  std::string bytes = ReadFile(cover_);
  std::memset(bytes.data() + 460, 0, 8);  // BackPictureWidth and BackPictureHeight
  test::WriteFile(cover_, bytes);
  // With no recorded size, the background picture main3.jpg, 48x32, gives the size.
  ASSERT_EQ(Render({cover_, "-o", Out("a.png")}).status, 0);
  const Bitmap picture = ReadPng(Out("a.png"));
  EXPECT_EQ(picture.Width, 48);  // main3.jpg
  EXPECT_EQ(picture.Height, 32);

  fs::rename(book_ + "main3.jpg", book_ + "away.jpg");
  const RunResult run = Render({cover_, "-o", Out("b.png")});
  // No size can be found at all, so this is refused as a usage error (2), not a run failure.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("give one with --size"), std::string::npos) << run.err;
  // Given a size, the picture still needs its background.
  const RunResult sized = Render({cover_, "-o", Out("b.png"), "--size", "32x32"});
  // Once a size is given, the missing background becomes a read failure (1) and is named.
  EXPECT_EQ(sized.status, 1);
  EXPECT_NE(sized.err.find(book_ + "main3.jpg"), std::string::npos) << sized.err;
  fs::rename(book_ + "away.jpg", book_ + "main3.jpg");
  EXPECT_EQ(Render({cover_, "-o", Out("b.png"), "--size", "32x32"}).status, 0);
  EXPECT_EQ(ReadPng(Out("b.png")).Width, 32);

  // Writes width, then height. 9000 is above the 8192 limit, so the recorded size is refused and
  // echoed back.
  const std::int32_t tooWide[] = {9000, 100};
  std::memcpy(bytes.data() + 460, tooWide, 8);
  test::WriteFile(cover_, bytes);
  const RunResult wide = Render({cover_, "-o", Out("c.png")});
  EXPECT_EQ(wide.status, 2);
  EXPECT_NE(wide.err.find("9000x100"), std::string::npos) << wide.err;
}

// Each option set is rendered twice into different files, and the files must be byte for byte the
// same.
TEST_F(RenderCommandTest, TheSameCommandGivesTheSameBytes) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--hq", "8", "--seed", "3"},
        std::vector<std::string>{"--time", "1234", "--stencil-fix", "--floor-v2"}}) {
    std::vector<std::string> first = {cover_, "-o", Out("1.png")};
    std::vector<std::string> second = {cover_, "-o", Out("2.png")};
    first.insert(first.end(), options.begin(), options.end());
    second.insert(second.end(), options.begin(), options.end());
    ASSERT_EQ(Render(first).status, 0);
    ASSERT_EQ(Render(second).status, 0);
    // options.size(), 0, 4 or 3, tells which set failed.
    EXPECT_EQ(ReadFile(Out("1.png")), ReadFile(Out("2.png"))) << options.size();
  }
}

}  // namespace
}  // namespace qe
