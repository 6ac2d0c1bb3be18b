/*
 * Checks the functions behind the Main Control window's tabs. CoverTabState maps cover fields to
 * bar positions, an object kind and check boxes. The quality, colour and item-list commands change
 * the cover, the selection, the Edit Item window and the scene's item textures. All tests but the
 * first run through the ToolsTest fixture's headless program.
 */
#include "interaction/main_control_tabs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/cover_items.h"
#include "document/short_string.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "tools_fixture.h"

namespace qe::test {
namespace {

TEST(MainControlTabs, ACoverSetsTheBarsWithinTheirRangeAndOnlyAKnownObjectKind) {
  struct Case {
    float size;
    int bar;
  } cases[] = {{1.0f, 50},  {1.5f, 75},
               {0.2f, 10},  {2.0f, 100},
               {0.1f, 10},  {3.0f, 100},
               {1.23f, 62}, {std::numeric_limits<float>::quiet_NaN(), 50},
               {-4.0f, 10}, {std::numeric_limits<float>::infinity(), 50}};
  tCover cover{};
  // The cases expect size × 50, rounded and held in 10..100: 1.23 gives 61.5, shown as 62, and 0.1
  // rises to 10; NaN and infinity fall back to 50.
  for (const Case& c : cases) {
    cover.SizeX = c.size;
    cover.SizeY = 1.0f;
    cover.SizeZ = c.size;
    const DocumentTabState state = CoverTabState(cover);
    EXPECT_EQ(state.Bars.X, c.bar) << c.size;
    EXPECT_EQ(state.Bars.Y, 50);
    EXPECT_EQ(state.Bars.Z, c.bar) << c.size;
  }
  for (int kind : {0, 1}) {
    cover.ObjectKind = kind;
    EXPECT_EQ(CoverTabState(cover).ObjectKind, kind);
  }
  // An unknown kind such as 7 reads as 0, so the tab never shows it.
  cover.ObjectKind = 7;
  EXPECT_FALSE(CoverTabState(cover).ObjectKind);

  cover.Shadow = 1;
  cover.Chrome = 2;  // any byte that is not 0 is on
  cover.DrawWall = 1;
  const DocumentTabState state = CoverTabState(cover);
  EXPECT_TRUE(state.Shadow);
  EXPECT_TRUE(state.Chrome);
  EXPECT_TRUE(state.DrawWall);
  EXPECT_FALSE(state.Reflection);
  EXPECT_FALSE(state.DrawTable);
}

using MainControlTabsTest = ToolsTest;

TEST_F(MainControlTabsTest, QualityAndHighQualityStartANewPicture) {
  struct Case {
    int item, passes;
  } cases[] = {{0, 8}, {1, 16}, {2, 32}, {3, 64}, {4, 8}, {-1, 8}};
  tCover& cover = program_.Cover;
  // Items 0 to 3 give 8, 16, 32 and 64 passes, while 4 and -1 fall back to 8; every call clears
  // HighQualityDone.
  for (const Case& c : cases) {
    cover.HighQualityDone = 1;
    SetQuality(program_, c.item);
    EXPECT_EQ(cover.QualityPasses, c.passes) << c.item;
    EXPECT_EQ(cover.HighQualityDone, 0);
  }
  cover.HighQualityDone = 1;
  // Turning high quality on takes the item's passes (item 2 gives 32); turning it off returns to
  // 8.
  SetHighQuality(program_, true, 2);
  EXPECT_EQ(cover.HighQuality, 1);
  EXPECT_EQ(cover.QualityPasses, 32);
  EXPECT_EQ(cover.HighQualityDone, 0);
  SetHighQuality(program_, false, 0);
  EXPECT_EQ(cover.HighQuality, 0);
  EXPECT_EQ(cover.QualityPasses, 8);
}

TEST_F(MainControlTabsTest, TheBackColourIsStoredBlueGreenRed) {
  // Red goes to the low byte and blue to the high one, so (0x11, 0x22, 0x33) is stored as
  // 0x332211.
  SetBackColour(program_, {0x11, 0x22, 0x33});
  EXPECT_EQ(program_.Cover.BackColor, 0x332211u);
  const RgbColour back = BackColour(program_.Cover);
  EXPECT_EQ(back.Red, 0x11);
  EXPECT_EQ(back.Green, 0x22);
  EXPECT_EQ(back.Blue, 0x33);
}

TEST_F(MainControlTabsTest, AnAddedItemHasNoPictureOfTheItemThatWasThereBefore) {
  AddFrontItem(0, 0, 0.5f, 0.5f);
  AddFrontItem(0.5f, 0, 0.5f, 0.5f);
  program_.SelectedItem = 1;
  // Deleting the last of two items leaves its texture and name in slot 1; the next add reuses that
  // slot and must start it with no texture and a fresh name.
  DeleteListItem(frame());
  ASSERT_EQ(program_.Cover.ItemCount, 1);
  // The picture of the deleted last item still sits in its slot; a new item there starts bare.
  ASSERT_NE(session_->Scene().Texture(ItemSlot(1)), nullptr);
  SetShortString(program_.Cover.Items[1].ItemName, "left over");

  ASSERT_TRUE(AddListItem(frame()));
  EXPECT_EQ(program_.Cover.ItemCount, 2);
  EXPECT_EQ(program_.SelectedItem, 1);
  EXPECT_EQ(session_->Scene().Texture(ItemSlot(1)), nullptr);
  EXPECT_NE(session_->Scene().Texture(ItemSlot(0)), nullptr);
  EXPECT_EQ(program_.EditItem.EditedIndex, 1);
  EXPECT_EQ(program_.EditItem.Edit1, "unnamed item");

  ItemListClick(program_, 0);
  EXPECT_EQ(program_.SelectedItem, 0);
  EXPECT_EQ(program_.EditItem.EditedIndex, 0);
  ItemListClick(program_, 2);  // no such item
  EXPECT_EQ(program_.SelectedItem, 0);

  // At kMaxItems the add is refused with a message and the count stays.
  program_.Cover.ItemCount = kMaxItems;
  host_.Messages.clear();
  EXPECT_FALSE(AddListItem(frame()));
  EXPECT_EQ(host_.Messages, std::vector<std::string>{kTooManyItems});
  EXPECT_EQ(program_.Cover.ItemCount, kMaxItems);
}

TEST_F(MainControlTabsTest, EditIsForTheSelectedItemOnly) {
  AddFrontItem(0, 0, 0.5f, 0.5f);
  program_.SelectedItem = -1;
  EXPECT_FALSE(EditListItem(program_));
  program_.SelectedItem = 0;
  EXPECT_TRUE(EditListItem(program_));
  program_.SelectedItem = 1;
  EXPECT_FALSE(EditListItem(program_));
  // The log entry is written on every call, whether or not an item could be edited.
  EXPECT_EQ(std::count(host_.Logged.begin(), host_.Logged.end(), "Edit item"), 3);
}

}  // namespace
}  // namespace qe::test
