/*
 * Tests ResetCoverDefaults, AddItem and DeleteItem on a fixture program. The reset writes the new
 * cover's fields and logs two lines, but leaves the items and reserved areas as they were. AddItem
 * fills the next item with defaults and selects it, or refuses with a message and log line on a
 * cover that already holds 31 items. DeleteItem moves the later items down and copies their
 * picture files down one place. It logs each copy, reports a failed copy and carries on, and
 * leaves item 0 selected, or none when no item remains.
 */
#include "document/cover_items.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/book_folder.h"
#include "document/cover_codes.h"
#include "document/cover_defaults.h"
#include "document/short_string.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::DocumentFixture;
using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;

TEST(CoverDefaults, ResetSetsTheNewCoverAndLeavesTheItems) {
  DocumentFixture f;
  tCover& c = f.program.Cover;
  // Any field still holding 0x77 after the reset was left alone by it. That is how the reserved
  // areas and items are checked below.
  std::memset(&c, 0x77, sizeof c);
  // A copy taken before the reset, for a byte comparison afterwards.
  const tCoverItem itemBefore = c.Items[3];

  ResetCoverDefaults(f.program);

  EXPECT_EQ(f.log, (std::vector<std::string>{"..New Book..", "Setting default parameters"}));
  EXPECT_EQ(GetShortString(c.BookName), "unnamed");
  EXPECT_EQ(c.ObjectKind, int(ObjectKind::Book));
  EXPECT_EQ(c.ItemCount, 0);
  // Each flag is cleared to 0.
  for (ByteBool flag :
       {c.DrawBackground, c.DrawTable, c.DrawWall, c.Reflection, c.Shadow, c.HighQuality,
        c.HighQualityDone, c.Chrome, c.HQTextureResizing, c.CutEdges})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(c.Reserved272, 0);
  EXPECT_EQ(c.QualityPasses, 8);
  EXPECT_EQ(c.BackColor, 0xFFFFFFu);
  EXPECT_EQ(c.SizeX, 1.0f);
  EXPECT_EQ(c.SizeY, 1.0f);
  EXPECT_EQ(c.SizeZ, 1.0f);
  EXPECT_EQ(c.BackPictureWidth, 1024);
  EXPECT_EQ(c.BackPictureHeight, 768);
  // Reserved areas and the items keep what they held.
  EXPECT_EQ(c.Reserved267, 0x77);
  EXPECT_EQ(c.Reserved292[0], 0x77);
  EXPECT_EQ(std::memcmp(&c.Items[3], &itemBefore, sizeof itemBefore), 0);
}

TEST(CoverItems, AddGivesTheDefaultsSelectsAndKeepsTheReservedBytes) {
  DocumentFixture f;
  ResetCoverDefaults(f.program);
  tCoverItem& item = f.program.Cover.Items[0];
  // The 0x66 fill shows which bytes AddItem writes: the reserved bytes checked at the end must
  // still hold it.
  std::memset(&item, 0x66, sizeof item);
  // Clearing the log leaves only AddItem's own lines to compare.
  f.log.clear();

  ASSERT_TRUE(AddItem(f.program));

  EXPECT_EQ(f.log, std::vector<std::string>{"New item"});
  EXPECT_EQ(f.program.Cover.ItemCount, 1);
  EXPECT_EQ(f.program.SelectedItem, 0);
  EXPECT_EQ(GetShortString(item.ItemName), "unnamed item");
  EXPECT_EQ(item.ItemKind, int(ItemKind::Image));
  EXPECT_EQ(item.Face, int(Face::Front));
  EXPECT_EQ(item.PosX, 0.0f);
  EXPECT_EQ(item.PosY, 0.0f);
  EXPECT_EQ(item.Width, 1.0f);
  EXPECT_EQ(item.Height, 1.0f);
  EXPECT_EQ(item.Angle, 0.0f);
  EXPECT_EQ(item.Method, int(TexturingMethod::Normal));
  EXPECT_EQ(item.AlphaMode, int(AlphaMode::Normal));
  EXPECT_EQ(GetShortString(item.PicturePath), "");
  for (const auto& line : item.TextLines) EXPECT_EQ(line.Length, 0);
  EXPECT_EQ(GetShortString(item.FontName), "Arial");
  EXPECT_EQ(item.FontSize, 26);
  EXPECT_EQ(item.FontStyle, 0);
  EXPECT_EQ(item.FontColor, 0xFFFFFFu);
  EXPECT_EQ(item.Reserved129[0], 0x66);
  // 919 is the last byte of that 920-byte area (see kItemReserved in the open-book tests).
  EXPECT_EQ(item.Reserved2108[919], 0x66);
  EXPECT_TRUE(f.host.Messages.empty());
}

TEST(CoverItems, AddOnAFullCoverIsRefusedAndChangesNothing) {
  DocumentFixture f;
  ResetCoverDefaults(f.program);
  // kMaxItems additions fill the cover to 31 items.
  for (int i = 0; i < kMaxItems; ++i) ASSERT_TRUE(AddItem(f.program));
  EXPECT_EQ(f.program.Cover.ItemCount, 31);
  // A selection that isn't the last item shows the refused add leaves the selection alone.
  f.program.SelectedItem = 5;
  const std::string before = RecordBytes(f.program.Cover);
  // The mark lets LogSince compare only the lines logged by the refused add.
  const std::size_t mark = f.log.size();

  EXPECT_FALSE(AddItem(f.program));

  EXPECT_EQ(RecordBytes(f.program.Cover), before);
  EXPECT_EQ(f.program.SelectedItem, 5);
  // The refusal text goes both to the host as a message and to the log.
  EXPECT_EQ(f.host.Messages, std::vector<std::string>{kTooManyItems});
  EXPECT_EQ(f.LogSince(mark), std::vector<std::string>{kTooManyItems});
}

// A cover with items named A, B, C, D whose pictures hold their own names.
class DeleteTest : public ::testing::Test {
 protected:
  // Each item's picture file holds "picture <name>", so the tests can tell which file ended up at
  // which place.
  void SetUp() override {
    ResetCoverDefaults(f.program);
    folder = BookFolder(f.program.AppPath, f.program.Cover);
    std::filesystem::create_directory(folder);
    for (const char* name : {"A", "B", "C", "D"}) {
      AddItem(f.program);
      const int i = f.program.Cover.ItemCount - 1;
      SetShortString(f.program.Cover.Items[i].ItemName, name);
      WriteFile(ItemPictureFile(folder, i), std::string("picture ") + name);
    }
    // Clearing the log leaves only the delete's lines to compare.
    f.log.clear();
  }
  std::string Name(int i) { return GetShortString(f.program.Cover.Items[i].ItemName); }
  std::string Picture(int i) { return ReadFile(ItemPictureFile(folder, i)); }

  DocumentFixture f;
  std::string folder;
};

// Deleting B moves C and D down one place. That takes two picture copies, one log line each.
TEST_F(DeleteTest, DeletingAMiddleItemMovesTheLaterItemsAndPicturesDown) {
  f.program.SelectedItem = 1;
  DeleteItem(f.program);

  EXPECT_EQ(f.program.Cover.ItemCount, 3);
  EXPECT_EQ(Name(0), "A");
  EXPECT_EQ(Name(1), "C");
  EXPECT_EQ(Name(2), "D");
  EXPECT_EQ(Picture(0), "picture A");
  EXPECT_EQ(Picture(1), "picture C");
  EXPECT_EQ(Picture(2), "picture D");
  EXPECT_EQ(Picture(3), "picture D");  // the last place's file stays
  EXPECT_EQ(f.log, (std::vector<std::string>{"Removing item", "COPY: " + folder + "/1.jpg",
                                             "COPY: " + folder + "/2.jpg"}));
  // The selection moves to item 0 after the delete.
  EXPECT_EQ(f.program.SelectedItem, 0);
  EXPECT_TRUE(f.host.Messages.empty());
}

// No item follows the last one, so no picture is copied.
TEST_F(DeleteTest, DeletingTheLastItemCopiesNothing) {
  f.program.SelectedItem = 3;
  DeleteItem(f.program);
  EXPECT_EQ(f.program.Cover.ItemCount, 3);
  EXPECT_EQ(Name(2), "C");
  EXPECT_EQ(Picture(2), "picture C");
  EXPECT_EQ(Picture(3), "picture D");
  EXPECT_EQ(f.log, std::vector<std::string>{"Removing item"});
  EXPECT_EQ(f.program.SelectedItem, 0);
}

// With nothing selected no item is removed, yet the log line is still written.
TEST_F(DeleteTest, WithoutASelectionOnlyTheLogLine) {
  f.program.SelectedItem = -1;
  const std::string before = test::RecordBytes(f.program.Cover);
  DeleteItem(f.program);
  EXPECT_EQ(test::RecordBytes(f.program.Cover), before);
  EXPECT_EQ(f.log, std::vector<std::string>{"Removing item"});
  EXPECT_EQ(f.program.SelectedItem, 0);  // the refreshed list selects item 0
}

// Deleting A makes three copies. The second one needs C's removed picture and fails, and the third
// still runs.
TEST_F(DeleteTest, AFailedCopyIsReportedAndTheRestGoesOn) {
  std::filesystem::remove(ItemPictureFile(folder, 2));  // item C has no picture
  f.program.SelectedItem = 0;
  DeleteItem(f.program);

  const std::string missing = folder + "/2.jpg";
  EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Can't copy " + missing});
  // The failure is both shown to the host and logged.
  EXPECT_TRUE(f.Logged("Can't copy " + missing));
  EXPECT_EQ(Name(0), "B");
  EXPECT_EQ(Name(2), "D");
  EXPECT_EQ(Picture(0), "picture B");
  EXPECT_EQ(Picture(2), "picture D");  // the loop went on after the failure
}

// When no item remains the selection is -1, where a delete that leaves items selects 0.
TEST(CoverItems, DeletingTheOnlyItemLeavesNoSelection) {
  DocumentFixture g;
  ResetCoverDefaults(g.program);
  AddItem(g.program);
  DeleteItem(g.program);
  EXPECT_EQ(g.program.Cover.ItemCount, 0);
  EXPECT_EQ(g.program.SelectedItem, -1);
}

}  // namespace
}  // namespace qe
