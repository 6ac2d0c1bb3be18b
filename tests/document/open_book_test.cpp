/*
 * Tests ReadCoverFile, OpenBook and OpenCover against cover files laid out byte by byte.
 * ForeignCover writes fields at fixed offsets rather than through tCover, so the reader's layout
 * is checked against the offsets themselves. Reading turns the file's Windows-1252 text into UTF-8
 * and replaces each item's picture path with books/<name>/<index>.jpg in this program folder.
 * OpenBook then loads the pictures through the hooks, restores view and window, and saves the
 * result as the working copy books/current.qe. Any failure shows "Can't open cover", logs an ERROR
 * line, clears OpeningCover and leaves the cover as it was.
 */
#include "document/open_book.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "app/error.h"
#include "document/cover_defaults.h"
#include "document/cover_items.h"
#include "document/cover_reader.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "document/text_encoding.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::CoverFileBytes;
using test::DocumentFixture;
using test::ReadFile;
using test::RecordBytes;
using test::RecordingPictures;
using test::WriteFile;

// Reserved areas of the cover and of an item, as offset and size.
const std::pair<std::size_t, std::size_t> kCoverReserved[] = {
    {267, 1}, {272, 1}, {273, 3}, {292, 44}, {339, 21}, {392, 52}, {468, 60}, {545, 2695}};
// The second area runs from 2108 to 3027, the end of the 3028-byte item record.
const std::pair<std::size_t, std::size_t> kItemReserved[] = {{129, 3}, {2108, 920}};

// A cover written on another machine, laid out by offsets: Windows-1252 text, picture paths of
// that machine, and every reserved byte set.
CoverFileBytes ForeignCover() {
  // The file starts all zero: 97112 bytes = 3244 + 31 * 3028, room for the full 31 item records.
  CoverFileBytes b;
  // The String below writes only the length byte and 4 characters, so bytes 5 to 255 keep 0xCC for
  // the save test to check.
  b.Fill(0, 256, 0xCC);  // the bytes after the name's characters
  // A length byte then the characters, so the name occupies bytes 1 to 4.
  b.String(0, "Caf\xE9");
  b.Int(256, 0);
  b.Byte(260, 1);
  b.Byte(261, 0);
  b.Byte(262, 2);
  b.Byte(263, 1);
  b.Byte(264, 1);
  b.Byte(265, 1);
  b.Byte(266, 1);
  b.Int(268, 32);
  b.Int(276, 0x00336699);
  b.Float(280, 1.5f);
  b.Float(284, 0.4f);
  b.Float(288, 2.0f);
  b.Byte(336, 1);
  b.Byte(337, 1);
  b.Byte(338, 0);
  const float view[8] = {90.5f, 10.0f, -30.0f, 15.0f, 0.8f, 0.25f, -0.5f, 0.0f};
  // Eight view floats at 360, 364, ... 388.
  for (int k = 0; k < 8; ++k) b.Float(360 + 4 * k, view[k]);
  b.Int(444, 1024);
  b.Int(448, 700);
  b.Int(452, -5);
  b.Int(456, 30);
  b.Int(460, 640);
  b.Int(464, 480);
  std::uint8_t fill = 0x10;
  // Each area gets its own fill (0x10, 0x11, ...), so an area written at the wrong offset shows as
  // a mismatch.
  for (auto [offset, size] : kCoverReserved) b.Fill(offset, size, fill++);
  b.String(528, "Quirelle 1.0 b18");
  // Two items are in use.
  b.Int(3240, 2);

  // Item(0) is 3244, and Item(1) is 3244 + 3028 = 6272.
  const std::size_t logo = CoverFileBytes::Item(0);
  b.String(logo, "Logo");
  b.Int(logo + 132, 0);
  b.Int(logo + 136, 2);
  b.Float(logo + 140, 0.5f);
  b.Float(logo + 144, -0.5f);
  b.Float(logo + 148, 0.3f);
  b.Float(logo + 152, 0.2f);
  b.Float(logo + 156, 45.0f);
  b.Int(logo + 160, 3);
  b.Int(logo + 164, 1);
  // Another machine's path, which reading replaces.
  b.String(logo + 168, "C:\\Program Files\\X\\books\\Art\\0.jpg");
  b.String(logo + 1843, "Arial");
  b.Byte(logo + 2099, 5);
  b.Int(logo + 2100, 12);
  b.Int(logo + 2104, 0x0000FF);

  const std::size_t title = CoverFileBytes::Item(1);
  b.String(title, "Title");
  b.Int(title + 132, 1);
  b.Int(title + 136, 4);
  b.String(title + 168, "C:\\Program Files\\X\\books\\Art\\1.jpg");
  b.String(title + 424, "Hello");
  b.String(title + 424 + 129, "W\xF6rld");
  b.String(title + 424 + 129 * 10, "last");
  b.String(title + 1843, "Times New Roman");
  b.Byte(title + 2099, 3);
  b.Int(title + 2100, 30);
  b.Int(title + 2104, 0x123456);
  for (int i = 0; i < 2; ++i)
    for (auto [offset, size] : kItemReserved) b.Fill(CoverFileBytes::Item(i) + offset, size, 0x9A);
  // Item(2) is 9300, and 9300 + 29 * 3028 = 97112, so this fills every unused record up to the
  // file's end.
  b.Fill(CoverFileBytes::Item(2), 29 * 3028, 0xBB);  // records beyond the count
  return b;
}

class OpenTest : public ::testing::Test {
 protected:
  // A current cover with one item, to compare against after refused opens.
  void SetUp() override {
    ResetCoverDefaults(f.program);
    AddItem(f.program);
    f.log.clear();
  }
  // Writes the bytes into the program folder and returns the file's path.
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = f.dir.Folder() + name;
    WriteFile(path, bytes);
    return path;
  }

  DocumentFixture f;
};

TEST_F(OpenTest, AForeignCoverReadsFieldForField) {
  const std::string path = Put("foreign.qe", ForeignCover().bytes);
  std::unique_ptr<tCover> read;
  // ReadCoverFile returns the record without touching the program's cover.
  ASSERT_NO_THROW(read = ReadCoverFile(path, f.dir.Folder()));
  const tCover& c = *read;

  EXPECT_EQ(GetShortString(c.BookName), "Caf\xC3\xA9");
  EXPECT_EQ(c.ObjectKind, 0);
  EXPECT_EQ(c.DrawBackground, 1);
  EXPECT_EQ(c.DrawTable, 0);
  EXPECT_EQ(c.DrawWall, 2);
  EXPECT_EQ(c.HighQuality, 1);
  EXPECT_EQ(c.QualityPasses, 32);
  EXPECT_EQ(c.BackColor, 0x00336699u);
  EXPECT_EQ(c.SizeX, 1.5f);
  EXPECT_EQ(c.SizeY, 0.4f);
  EXPECT_EQ(c.SizeZ, 2.0f);
  EXPECT_EQ(c.Chrome, 1);
  EXPECT_EQ(c.HQTextureResizing, 1);
  EXPECT_EQ(c.CutEdges, 0);
  EXPECT_EQ(c.ViewSpin, 90.5f);
  EXPECT_EQ(c.ViewYaw, -30.0f);
  EXPECT_EQ(c.ViewZoom, 0.8f);
  EXPECT_EQ(c.ViewPanY, -0.5f);
  EXPECT_EQ(c.WindowWidth, 1024);
  EXPECT_EQ(c.WindowLeft, -5);
  EXPECT_EQ(c.BackPictureWidth, 640);
  EXPECT_EQ(c.BackPictureHeight, 480);
  EXPECT_EQ(GetShortString(c.Signature), "Quirelle 1.0 b18");
  ASSERT_EQ(c.ItemCount, 2);

  const tCoverItem& logo = c.Items[0];
  EXPECT_EQ(GetShortString(logo.ItemName), "Logo");
  EXPECT_EQ(logo.Face, 2);
  EXPECT_EQ(logo.PosX, 0.5f);
  EXPECT_EQ(logo.PosY, -0.5f);
  EXPECT_EQ(logo.Width, 0.3f);
  EXPECT_EQ(logo.Height, 0.2f);
  EXPECT_EQ(logo.Angle, 45.0f);
  EXPECT_EQ(logo.Method, 3);
  EXPECT_EQ(logo.AlphaMode, 1);
  EXPECT_EQ(logo.FontStyle, fsBold | fsUnderline);
  EXPECT_EQ(logo.FontSize, 12);
  EXPECT_EQ(logo.FontColor, 0x0000FFu);
  // The other machine's paths are replaced by this program folder's.
  EXPECT_EQ(GetShortString(logo.PicturePath), f.Books() + "Caf\xC3\xA9/0.jpg");
  const tCoverItem& title = c.Items[1];
  EXPECT_EQ(title.ItemKind, 1);
  EXPECT_EQ(GetShortString(title.PicturePath), f.Books() + "Caf\xC3\xA9/1.jpg");
  EXPECT_EQ(GetShortString(title.TextLines[0]), "Hello");
  EXPECT_EQ(GetShortString(title.TextLines[1]), "W\xC3\xB6rld");
  EXPECT_EQ(GetShortString(title.TextLines[10]), "last");
  EXPECT_EQ(GetShortString(title.FontName), "Times New Roman");
  EXPECT_EQ(title.FontColor, 0x123456u);
}

// Opening and then saving must give back every byte the program does not change, including the
// records beyond the item count.
TEST_F(OpenTest, OpeningAndSavingAgainKeepsTheReservedBytes) {
  const CoverFileBytes foreign = ForeignCover();
  ASSERT_TRUE(OpenBook(f.program, Put("foreign.qe", foreign.bytes)));
  std::filesystem::create_directory(f.dir.Path() / "out");
  ASSERT_TRUE(SaveCover(f.program, f.dir.Folder() + "out/Again.qe"));

  const std::string again = ReadFile(f.dir.Path() / "out/Again.qe");
  // The saved file is exactly 97112 bytes, the same size as the one read.
  ASSERT_EQ(again.size(), 97112u);
  for (auto [offset, size] : kCoverReserved)
    EXPECT_EQ(again.substr(offset, size), foreign.bytes.substr(offset, size)) << offset;
  for (int i = 0; i < 2; ++i)
    for (auto [offset, size] : kItemReserved) {
      const std::size_t at = CoverFileBytes::Item(i) + offset;
      EXPECT_EQ(again.substr(at, size), foreign.bytes.substr(at, size)) << i << " " << offset;
    }
  const std::size_t rest = CoverFileBytes::Item(2);
  EXPECT_EQ(again.substr(rest), foreign.bytes.substr(rest));
  // The bytes after the name's characters are the ones the file brought (the working copy's
  // name "current" reached byte 7).
  EXPECT_EQ(again.substr(0, 6), std::string("\x05"
                                            "Again"));
  // "Again" fills bytes 1 to 5, and "current" reached byte 7. From 8 on, the file's own 0xCC bytes
  // come back.
  EXPECT_EQ(again.substr(8, 248), foreign.bytes.substr(8, 248));
  // Fields the program does not change come back as they were read.
  EXPECT_EQ(again.substr(256, 9), foreign.bytes.substr(256, 9));
  // Byte 265 was 1 in the file and comes back 0, as opening leaves HighQuality at 0 (see the next
  // test).
  EXPECT_EQ(again[265], 0);
  // The text lines come back as the file's bytes, so the UTF-8 read of "W\xF6rld" is written back
  // as it arrived.
  EXPECT_EQ(again.substr(CoverFileBytes::Item(1) + 424, 129 * 11),
            foreign.bytes.substr(CoverFileBytes::Item(1) + 424, 129 * 11));
}

TEST_F(OpenTest, OpeningRestoresViewAndWindowAndMakesTheWorkingCopy) {
  RecordingPictures pictures;
  f.program.Pictures = &pictures;
  // Window values that differ from the file's, so the restore can be seen.
  f.program.Window = {300, 200, 1, 2};
  const std::string path = Put("foreign.qe", ForeignCover().bytes);
  f.host.Calls.clear();

  ASSERT_TRUE(OpenBook(f.program, path));

  const std::string cafe = f.Books() + "Caf\xC3\xA9";
  // The main pictures load from the book's own folder, then each is prepared, and then each item's
  // texture is loaded.
  EXPECT_EQ(pictures.Calls,
            (std::vector<std::string>{
                "load 1 " + cafe + "/main1.jpg", "load 2 " + cafe + "/main2.jpg",
                "load 3 " + cafe + "/main3.jpg", "load 4 " + cafe + "/main4.jpg", "prepare 1",
                "prepare 2", "prepare 3", "prepare 4", "item 0", "item 1"}));
  EXPECT_EQ(f.host.Calls, (std::vector<std::string>{"controls", "list", "hide edit", "rotation off",
                                                    "zoom 89", "window"}));
  const std::vector<std::string> head(f.log.begin(), f.log.begin() + 9);
  // The working copy is saved right after the parameters are set, under books/current.qe.
  EXPECT_EQ(head,
            (std::vector<std::string>{
                "Open cover from " + path, "Loading textures...", "Loading " + cafe + "/main1.jpg",
                "Loading " + cafe + "/main2.jpg", "Loading " + cafe + "/main3.jpg",
                "Loading " + cafe + "/main4.jpg", "Setting parameters...",
                "Loading finished, Now Saving it to CURRENT work DIR",
                "Saving book to " + f.Books() + "current.qe"}));
  EXPECT_FALSE(f.host.ProgressShown);
  EXPECT_EQ(f.host.ProgressMax, 10);

  const ViewState& v = f.program.View;
  EXPECT_EQ(v.Spin, 90.5f);
  EXPECT_EQ(v.Roll, 10.0f);
  EXPECT_EQ(v.Yaw, -30.0);
  EXPECT_EQ(v.Pitch, 15.0);
  EXPECT_EQ(v.Zoom, 0.8f);
  EXPECT_EQ(v.PanX, 0.25);
  EXPECT_EQ(v.PanY, -0.5);
  // The drag's press angles take the same restored values as the view.
  EXPECT_EQ(f.program.Drag.PressSpin, 90.5f);
  EXPECT_EQ(f.program.Drag.PressRoll, 10.0f);
  EXPECT_EQ(f.program.Drag.PressYaw, -30.0f);
  EXPECT_EQ(f.program.Drag.PressPitch, 15.0f);
  EXPECT_EQ(f.program.Window.Width, 1024);
  EXPECT_EQ(f.program.Window.Height, 700);
  EXPECT_EQ(f.program.Window.Left, -5);
  EXPECT_EQ(f.program.Window.Top, 30);

  // After opening, the program holds the working copy named "current" with HighQuality off.
  EXPECT_EQ(GetShortString(f.program.Cover.BookName), "current");
  EXPECT_EQ(f.program.Cover.HighQuality, 0);
  EXPECT_FALSE(f.program.OpeningCover);
  EXPECT_EQ(f.program.SelectedItem, 0);
  EXPECT_EQ(ReadFile(f.Books() + "current.qe").substr(0, 8), std::string("\x07"
                                                                         "current"));
  EXPECT_TRUE(f.host.Messages.empty());
}

// A saved zoom, width or height of 0 keeps the current value, yet the saved Left is still taken.
TEST_F(OpenTest, ASavedZoomOrWindowSizeOfZeroKeepsTheCurrentOne) {
  CoverFileBytes b = ForeignCover();
  b.Float(376, 0.0f);
  b.Int(444, 0);
  b.Int(448, 0);
  f.program.View.Zoom = 1.7;
  f.program.Window = {300, 200, 1, 2};
  ASSERT_TRUE(OpenBook(f.program, Put("zero.qe", b.bytes)));
  EXPECT_EQ(f.program.View.Zoom, 1.7);
  EXPECT_EQ(f.program.Window.Width, 300);
  EXPECT_EQ(f.program.Window.Height, 200);
  EXPECT_EQ(f.program.Window.Left, -5);
}

TEST_F(OpenTest, TheWorkingCopyIsReopenedInPlace) {
  ASSERT_TRUE(OpenBook(f.program, Put("foreign.qe", ForeignCover().bytes)));
  f.log.clear();
  // Opening the working copy itself saves it again under the same path and sets LowFpsWarned.
  ASSERT_TRUE(OpenCover(f.program, f.Books() + "current.qe"));
  EXPECT_TRUE(f.program.LowFpsWarned);
  EXPECT_EQ(f.log.back(), "Saving book to " + f.Books() + "current.qe");
}

// A file that isn't there is refused before anything is logged or shown.
TEST_F(OpenTest, AMissingFileDoesNothing) {
  const std::string before = RecordBytes(f.program.Cover);
  EXPECT_FALSE(OpenBook(f.program, f.dir.Folder() + "nothere.qe"));
  EXPECT_EQ(RecordBytes(f.program.Cover), before);
  EXPECT_TRUE(f.log.empty());
  EXPECT_TRUE(f.host.Messages.empty());
  EXPECT_FALSE(f.program.OpeningCover);
}

// A negative count is read as no items, so nothing is selected.
TEST_F(OpenTest, ANegativeItemCountReadsAsNone) {
  CoverFileBytes b = ForeignCover();
  b.Int(3240, -7);
  ASSERT_TRUE(OpenBook(f.program, Put("negative.qe", b.bytes)));
  EXPECT_EQ(f.program.Cover.ItemCount, 0);
  EXPECT_EQ(f.program.SelectedItem, -1);
}

struct Refusal {
  const char* name;
  std::string bytes;
};

TEST_F(OpenTest, BadFilesAreRefusedAndTheDocumentStaysAsItWas) {
  const std::string good = ForeignCover().bytes;
  // Builds a case from the good file with one change made to it.
  auto with = [&](auto change) {
    CoverFileBytes b = ForeignCover();
    change(b);
    return b.bytes;
  };
  // These cases are a short or empty file, a count over 31 or far over it, and names that are
  // empty, "." or "..", or that hold a slash, a backslash or a control character.
  const Refusal cases[] = {
      {"empty file", ""},
      {"one byte short", good.substr(0, 97111)},
      {"32 items", with([](CoverFileBytes& b) { b.Int(3240, 32); })},
      {"huge item count", with([](CoverFileBytes& b) { b.Int(3240, INT_MAX); })},
      {"empty name", with([](CoverFileBytes& b) { b.String(0, ""); })},
      {"name .", with([](CoverFileBytes& b) { b.String(0, "."); })},
      {"name ..", with([](CoverFileBytes& b) { b.String(0, ".."); })},
      {"name with slash", with([](CoverFileBytes& b) { b.String(0, "../../etc"); })},
      {"name with backslash", with([](CoverFileBytes& b) { b.String(0, "..\\Art"); })},
      {"name with control", with([](CoverFileBytes& b) { b.String(0, "A\x01rt"); })},
      {"name with C1 control", with([](CoverFileBytes& b) { b.String(0, "Art\x81"); })},
  };
  RecordingPictures pictures;
  f.program.Pictures = &pictures;
  for (const Refusal& c : cases) {
    const std::string path = Put("bad.qe", c.bytes);
    const std::string before = RecordBytes(f.program.Cover);
    f.log.clear();
    f.host.Messages.clear();

    // OpenBook only returns false. The reason comes from calling ReadCoverFile directly, whose
    // Error text begins with "Can't open cover", a newline and the path.
    EXPECT_FALSE(OpenBook(f.program, path)) << c.name;
    // The reader itself says why, naming the file.
    const std::string why = test::ThrownText<Error>([&] { ReadCoverFile(path, f.dir.Folder()); });
    EXPECT_EQ(why.rfind("Can't open cover\n" + path + ": ", 0), 0u) << c.name << ": " << why;

    // Each refusal leaves the cover as it was, with no pictures loaded and no working copy
    // written.
    EXPECT_EQ(RecordBytes(f.program.Cover), before) << c.name;
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Can't open cover"}) << c.name;
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"Open cover from " + path, "ERROR: Loading " + path}))
        << c.name;
    EXPECT_FALSE(f.program.OpeningCover) << c.name;
    EXPECT_TRUE(pictures.Calls.empty()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(f.Books() + "current.qe")) << c.name;
  }
  // A folder is no cover file either.
  f.host.Messages.clear();
  // A folder with a cover's name is refused the same way.
  std::filesystem::create_directory(f.dir.Path() / "folder.qe");
  EXPECT_FALSE(OpenBook(f.program, f.dir.Folder() + "folder.qe"));
  EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Can't open cover"});
}

TEST_F(OpenTest, AFailingPictureIsReportedAndClearsOpening) {
  struct Watching : RecordingPictures {
    bool* openingSeen = nullptr;
    Program* program = nullptr;
    void PrepareMainPicture(int slot) override {
      *openingSeen = program->OpeningCover;
      RecordingPictures::PrepareMainPicture(slot);
    }
  } pictures;
  bool openingSeen = false;
  pictures.openingSeen = &openingSeen;
  pictures.program = &f.program;
  // The failure comes on the second item's texture, after all the main pictures.
  pictures.FailAt = "item 1";
  f.program.Pictures = &pictures;
  const std::string path = Put("foreign.qe", ForeignCover().bytes);

  EXPECT_FALSE(OpenBook(f.program, path));

  EXPECT_TRUE(openingSeen);
  EXPECT_FALSE(f.program.OpeningCover);
  EXPECT_FALSE(f.host.ProgressShown);
  EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Can't open cover"});
  EXPECT_EQ(f.log.back(), "ERROR: Loading " + path);
  // The failure came before the parameters were set, so that line is never logged.
  EXPECT_FALSE(f.Logged("Setting parameters..."));
}

TEST_F(OpenTest, FailingToWriteTheWorkingCopyIsReported) {
  // Without books/ the working copy can't be written, so the open fails after the pictures were
  // loaded.
  std::filesystem::remove(f.dir.Path() / "books");
  const std::string path = Put("foreign.qe", ForeignCover().bytes);
  EXPECT_FALSE(OpenBook(f.program, path));
  EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Can't open cover"});
  EXPECT_EQ(f.log.back(), "ERROR: Loading " + path);
  EXPECT_FALSE(f.program.OpeningCover);
}

TEST_F(OpenTest, ALongPicturePathIsCutWithoutSplittingACharacter) {
  std::string name;
  // The name is 120 two-byte characters (240 bytes), so books/<name>/1.jpg is longer than the 255
  // bytes a path holds.
  for (int i = 0; i < 120; ++i) name += "\xC3\xA9";  // 240 bytes
  CoverFileBytes b = ForeignCover();
  b.String(0, name);
  const std::string path = Put("long.qe", b.bytes);
  std::unique_ptr<tCover> read;
  ASSERT_NO_THROW(read = ReadCoverFile(path, f.dir.Folder()));
  const tCover& c = *read;

  const std::string full = f.Books() + name + "/1.jpg";
  ASSERT_GT(full.size(), 255u);
  const std::string stored = GetShortString(c.Items[1].PicturePath);
  EXPECT_LE(stored.size(), 255u);
  // The cut lands at 255 bytes, or at 254 when 255 would split a two-byte character, as the UTF-8
  // check below requires.
  EXPECT_GE(stored.size(), 254u);
  EXPECT_EQ(full.compare(0, stored.size(), stored), 0);
  EXPECT_TRUE(
      IsValidUtf8(std::string(c.Items[1].PicturePath.Chars, c.Items[1].PicturePath.Length)));
}

}  // namespace
}  // namespace qe
