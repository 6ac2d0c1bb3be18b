// apply and new --from, run as the built executable on a fresh program folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/error.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_reader.h"
#include "document/short_string.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::Filled;
using test::RunQuirelle;
using test::RunResult;
using test::Snapshot;
using test::TempDir;

namespace fs = std::filesystem;

// Each test gets its own program folder seeded from the build and a working folder holding four
// plain pictures, three square and one twice as wide as high.
class ApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    WritePng(Work("red.png"), Filled(64, 64, 255, 0, 0));
    WritePng(Work("green.png"), Filled(64, 64, 0, 255, 0));
    WritePng(Work("blue.png"), Filled(64, 64, 0, 0, 255));
    WritePng(Work("wide.png"), Filled(200, 100, 200, 200, 0));
  }

  // fileLimit is in ulimit blocks, and RunQuirelle applies it only when it is above 0.
  RunResult Run(std::vector<std::string> args, const std::string& input = "", int fileLimit = 0) {
    test::RunOptions options;
    options.Home = home_.Folder();
    options.WorkingDir = work_.Folder();
    options.Stdin = input;
    options.FileLimitBlocks = fileLimit;
    return RunQuirelle(options, args);
  }

  // Art.qe with three image items of their own colours and a text item.
  void MakeArt() {
    // Items line up with the book folder's pictures by position: item 0 becomes 0.jpg, item 3 (the
    // text) becomes 3.jpg.
    test::WriteFile(Work("art.json"), R"({"DrawTable": true, "Items": [
        {"Picture": "red.png", "ItemName": "red"},
        {"Picture": "green.png", "ItemName": "green", "PosY": 1.5},
        {"Picture": "blue.png", "ItemName": "blue", "Face": 4},
        {"ItemKind": 1, "TextLines": ["Title", "", "Author"], "FontSize": 30}]})");
    const RunResult run = Run({"new", "Art.qe", "--from", "art.json"});
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // On a read error the failure is recorded and an empty cover comes back, so the test's own
  // checks fail in place of a null dereference.
  std::unique_ptr<tCover> ReadBack() {
    try {
      return ReadCoverFile(Work("Art.qe"), home_.Folder());
    } catch (const Error& e) {
      ADD_FAILURE() << e.what();
      return std::make_unique<tCover>();
    }
  }

  // The cover file and the whole program folder, to show that nothing changed.
  std::map<std::string, std::string> Everything() {
    std::map<std::string, std::string> all = Snapshot(home_.Folder() + "books");
    all.merge(Snapshot(work_.Folder()));
    return all;
  }

  std::string Work(const std::string& name) const { return work_.Folder() + name; }
  std::string Book(const std::string& name) const { return home_.Folder() + "books/Art/" + name; }

  TempDir home_;
  TempDir work_;
};

// The colour in the middle of a picture file of the book folder.
std::array<int, 3> Middle(const std::string& file) {
  // Pixels are three bytes each, so column x starts at 3 * x; a 64 x 64 picture is read at row 32,
  // column 32.
  const Bitmap picture = ReadJpeg(file);
  const std::uint8_t* p = picture.Row(picture.Height / 2) + 3 * (picture.Width / 2);
  return {p[0], p[1], p[2]};
}

// Each channel may be off by up to 8, to allow for JPEG loss.
bool Near(std::array<int, 3> a, std::array<int, 3> b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 8) return false;
  return true;
}

TEST_F(ApplyTest, NewFromMakesItemsWithTheirPicturesAndText) {
  MakeArt();
  const auto cover = ReadBack();
  ASSERT_EQ(cover->ItemCount, 4);
  EXPECT_EQ(cover->DrawTable, 1);
  EXPECT_EQ(GetShortString(cover->Items[1].ItemName), "green");
  EXPECT_EQ(cover->Items[1].PosY, 1.5f);
  EXPECT_EQ(cover->Items[2].Face, 4);
  EXPECT_TRUE(Near(Middle(Book("0.jpg")), {255, 0, 0}));
  EXPECT_TRUE(Near(Middle(Book("1.jpg")), {0, 255, 0}));
  EXPECT_TRUE(Near(Middle(Book("2.jpg")), {0, 0, 255}));
  // The text's picture: white letters on black, sides of powers of two.
  const Bitmap text = ReadJpeg(Book("3.jpg"));
  // A power of two shares no bits with the number one below it: 256 & 255 is 0.
  EXPECT_EQ(text.Width & (text.Width - 1), 0);
  EXPECT_EQ(text.Height & (text.Height - 1), 0);
  int bright = 0;
  // The step of 3 looks at the first channel of each pixel only.
  for (std::size_t i = 0; i < text.Pixels.size(); i += 3) bright += text.Pixels[i] > 200;
  EXPECT_GT(bright, 20);
}

TEST_F(ApplyTest, ItsOwnInfoChangesNotAByte) {
  MakeArt();
  const RunResult info = Run({"info", "Art.qe"});
  ASSERT_EQ(info.status, 0) << info.err;
  test::WriteFile(Work("info.json"), info.out);
  const auto before = Everything();
  // The same info output goes in once as a file and once on standard input, named by "-".
  for (const auto& args : {std::vector<std::string>{"apply", "Art.qe", "info.json"},
                           std::vector<std::string>{"apply", "Art.qe", "-"}}) {
    const RunResult run = Run(args, args[2] == "-" ? info.out : "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "No changes: Art.qe stays as it is\n");
  }
  // Neither apply wrote anything, not even an identical copy.
  EXPECT_EQ(Everything(), before);
}

TEST_F(ApplyTest, ChangesFieldsPicturesTextAndDeletes) {
  MakeArt();
  const std::string oldText = test::ReadFile(Book("3.jpg"));
  // An empty object leaves its item as it is, and "Delete" removes the item so the ones after it
  // move up by one.
  test::WriteFile(Work("change.json"), R"({"SizeX": 0.5, "Shadow": true,
      "Items": [{"Picture": "wide.png", "Autosize": true},
                {"Delete": true},
                {},
                {"TextLines": ["A much longer title line"], "Width": 1.5}]})");
  const RunResult run = Run({"apply", "Art.qe", "change.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Saved Art.qe\n");

  const auto cover = ReadBack();
  EXPECT_EQ(cover->SizeX, 0.5f);
  EXPECT_EQ(cover->Shadow, 1);
  EXPECT_EQ(cover->DrawTable, 1);
  ASSERT_EQ(cover->ItemCount, 3);
  // 200 x 100 on a front half as wide: 1 / 0.5 wide, half as high.
  EXPECT_EQ(cover->Items[0].Width, 2.0f);
  EXPECT_EQ(cover->Items[0].Height, 0.5f);
  EXPECT_TRUE(Near(Middle(Book("0.jpg")), {200, 200, 0}));
  // Green is gone; blue and the text moved down with their pictures.
  EXPECT_EQ(GetShortString(cover->Items[1].ItemName), "blue");
  EXPECT_TRUE(Near(Middle(Book("1.jpg")), {0, 0, 255}));
  EXPECT_EQ(cover->Items[2].ItemKind, 1);
  EXPECT_EQ(GetShortString(cover->Items[2].TextLines[0]), "A much longer title line");
  EXPECT_EQ(cover->Items[2].Width, 1.5f);
  // The text picture was made again for the new line, though it now sits in 2.jpg.
  EXPECT_NE(test::ReadFile(Book("2.jpg")), oldText);
  EXPECT_EQ(GetShortString(cover->Items[2].PicturePath), Book("2.jpg"));
  // No scratch or old folder is left beside the book folder.
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(home_.Folder() + "books"))
    folders += entry.is_directory();
  // The book folder is replaced whole; any scratch or old copy would show up here as a third
  // folder.
  EXPECT_EQ(folders, 2) << "Art and demo";
}

// Every refusal is checked before anything is written, so no case changes the snapshot.
TEST_F(ApplyTest, RefusedChangesWriteNothing) {
  MakeArt();
  test::WriteFile(Work("bad.png"), "not a picture");
  const auto before = Everything();
  const struct {
    std::string Json;
    std::string Message;
  } cases[] = {
      {R"({"Items": [{}, {}, {}, {"Face": 9}]})",
       "quirelle apply: Items[3].Face: must be 0 ... 5\n"},
      {R"({"Shadow": true, "Items": [{"Picture": "missing.png"}]})",
       "quirelle apply: Items[0].Picture: "},
      {R"({"Shadow": true, "Items": [{"Picture": "bad.png"}]})",
       "quirelle apply: Items[0].Picture: "},
      {R"({"Shadow": true, "Background": "bad.png"})", "quirelle apply: Background: "},
      {R"({"Shadow": "yes"})", "quirelle apply: Shadow: must be true or false\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = Run({"apply", "Art.qe", "-"}, c.Json);
    EXPECT_EQ(run.status, 2) << c.Json;
    // rfind at 0 only matches at the start, so a message is checked as a prefix of stderr.
    EXPECT_EQ(run.err.rfind(c.Message, 0), 0u) << run.err;
  }
  // A device file is refused by its kind, before any read.
  const RunResult device = Run({"apply", "Art.qe", "/dev/zero"});
  EXPECT_EQ(device.status, 2);
  EXPECT_EQ(device.err, "quirelle apply: /dev/zero: not a regular file\n");
  EXPECT_EQ(Everything(), before);
}

// A write that fails gives status 1, where a refused change gives 2.
TEST_F(ApplyTest, AFailedWritePutsEverythingBack) {
  MakeArt();
  const auto before = Everything();
  // A picture larger than the file-size limit fails halfway through the work.
  WritePng(Work("big.png"), test::RedBlue(900, 900));
  const RunResult run = Run({"apply", "Art.qe", "-"},
                            R"({"Shadow": true, "Items": [{}, {"Picture": "big.png"}]})", 100);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("quirelle apply: "), std::string::npos);
  auto after = Everything();
  // big.png was written after the snapshot, so it is left out of the comparison.
  after.erase(Work("big.png"));
  EXPECT_EQ(after, before);
}

TEST_F(ApplyTest, NewFromRefusedLeavesNoCover) {
  const RunResult run =
      Run({"new", "Art.qe", "--from", "-"}, R"({"Items": [{"Picture": "red.png", "Method": 8}]})");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "quirelle new: Items[0].Method: must be 0 ... 6\n");
  EXPECT_FALSE(fs::exists(Work("Art.qe")));
  // Neither the cover file nor the book folder is made when the JSON is refused.
  EXPECT_FALSE(fs::exists(home_.Folder() + "books/Art"));
}

TEST_F(ApplyTest, NewWrapCutsTheFrontSpineAndBackCover) {
  // 6 x 9 in, spine 0.5 in, bleed 0.125 in at 40 pixels an inch: red back, green spine, blue
  // front, grey bleed.
  Bitmap wrap = Filled(510, 370, 128, 128, 128);
  // Only rows 5 to 364 and the given columns are painted; the outer 5 pixels of bleed (0.125 in at
  // 40 a inch) stay grey.
  const auto paint = [&wrap](int left, int right, std::array<std::uint8_t, 3> colour) {
    for (int y = 5; y < 365; ++y)
      for (int x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) wrap.Row(y)[3 * x + k] = colour[std::size_t(k)];
  };
  // 240 pixels at 40 an inch: 6 in of back cover, then 20 pixels (0.5 in) of spine and 6 in of
  // front.
  paint(5, 245, {255, 0, 0});
  paint(245, 265, {0, 255, 0});
  paint(265, 505, {0, 0, 255});
  WritePng(Work("wrap.png"), wrap);
  const RunResult run =
      Run({"new", "Art.qe", "--wrap", "wrap.png", "--trim", "6x9", "--spine", "0.5", "--from", "-"},
          R"({"Items": [{}, {"Picture": "green.png", "Face": 0}]})");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto cover = ReadBack();
  EXPECT_EQ(cover->SizeX, 0.86f);
  EXPECT_EQ(cover->SizeZ, 0.56f);
  ASSERT_EQ(cover->ItemCount, 2) << "the back cover, then the item of the JSON";
  // The back cover comes first, on face 4, before the JSON's items.
  EXPECT_EQ(cover->Items[0].Face, 4);
  EXPECT_EQ(cover->Items[0].Width, 2.0f);
  EXPECT_EQ(cover->Items[0].Height, 2.5f);
  EXPECT_TRUE(Near(Middle(Book("0.jpg")), {255, 0, 0}));
  EXPECT_TRUE(Near(Middle(Book("main1.jpg")), {0, 0, 255}));
  EXPECT_TRUE(Near(Middle(Book("main2.jpg")), {0, 255, 0}));
  const Bitmap spine = ReadJpeg(Book("main2.jpg"));
  EXPECT_GT(spine.Width, spine.Height) << "turned to run along the spine";

  const struct {
    std::vector<std::string> Args;
    std::string Message;
  } refused[] = {
      {{"--wrap", "wrap.png", "--trim", "6x8", "--spine", "0.5"},
       "quirelle new: wrap.png is 510 x 370 pixels; a wrap of trim 6 x 8, spine 0.5 and bleed "
       "0.125 is 12.75 x 8.25, so 572 x 370 pixels at that height (2 % either way)\n"},
      {{"--wrap", "wrap.png", "--trim", "6x9"}, "quirelle new: --wrap needs --trim and --spine\n"},
      {{"--wrap", "wrap.png", "--trim", "6x9", "--spine", "0.5", "--cover", "red.png"},
       "quirelle new: --wrap gives the front, the spine and the proportions: leave out --cover, "
       "--root and --proportions\n"},
      {{"--spine", "0.5"}, "quirelle new: --trim, --spine and --bleed go with --wrap\n"},
  };
  for (const auto& r : refused) {
    std::vector<std::string> args = {"new", "Other.qe"};
    args.insert(args.end(), r.Args.begin(), r.Args.end());
    const RunResult refusal = Run(args);
    EXPECT_EQ(refusal.status, 2);
    // Only the start of stderr is compared, so the usage line may follow.
    EXPECT_EQ(refusal.err.substr(0, r.Message.size()), r.Message);
    EXPECT_FALSE(fs::exists(Work("Other.qe")));
    EXPECT_FALSE(fs::exists(home_.Folder() + "books/Other"));
  }
}

}  // namespace
}  // namespace qe
