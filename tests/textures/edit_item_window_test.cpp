/*
 * Tests how the Edit Item window is filled from a cover item and how its five number edits and
 * five track bars follow each other. The fixture seeds a program folder in a temporary home,
 * resets the cover to defaults and gives it two default items. The RecordingHost notes what the
 * window was told. Filling copies the item into EditItemRecord without moving bars or leaving a
 * change pending. Written numbers move their bar and mark a change for the frame, and a moved bar
 * rewrites all five edits.
 */
#include "textures/edit_item_window.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/program_folder.h"
#include "codecs/picture_file.h"
#include "document/cover_defaults.h"
#include "document/short_string.h"
#include "support/test_support.h"

namespace qe::test {
namespace {

class EditItemWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(BuildFolder(), home_.Folder()));
    ResetCoverDefaults(program_);
    program_.Cover.ItemCount = 2;
    for (tCoverItem& item : program_.Cover.Items) SetItemDefaults(item);
  }

  TempDir home_;
  RecordingHost host_;
  // Members are built in declaration order, so the home folder and host exist before the program
  // that takes them.
  Program program_{host_, home_.Folder()};
};

TEST_F(EditItemWindowTest, FillingShowsTheItemAndClearsThePendingChange) {
  tCoverItem& item = program_.Cover.Items[1];
  SetShortString(item.ItemName, "Badge");
  item.ItemKind = 1;
  item.Face = 3;
  item.PosX = -0.25f;
  item.PosY = 1.0f / 3;
  item.Width = 0.5f;
  item.Height = 2;
  item.Angle = 270;
  item.Method = 2;
  item.AlphaMode = 4;
  SetShortString(item.TextLines[0], "First");
  SetShortString(item.TextLines[5], "Sixth");
  item.FontSize = 40;
  const std::string picture = (home_.Path() / "badge.png").string();
  Bitmap red(3, 2);
  WritePicture(picture, red, PictureType::Png);
  SetShortString(item.PicturePath, picture);
  program_.Flags.ApplyPending = true;
  program_.EditItem.TrackBar[4] = 123;

  FillItemWindow(program_, 1);
  const EditItemRecord& r = program_.EditItem;
  EXPECT_EQ(r.Edit1, "Badge");
  EXPECT_EQ(r.Type, 1);
  EXPECT_EQ(r.Location, 3);
  // PosY of one third is shown with four decimals, as 0.3333.
  EXPECT_EQ(r.Edit2 + " " + r.Edit3 + " " + r.Edit4 + " " + r.Edit5 + " " + r.Edit6,
            "-0.25 0.3333 0.5 2 270");
  EXPECT_EQ(r.Method, 2);
  EXPECT_EQ(r.Alpha, 4);
  EXPECT_EQ(r.FontSize, 40);
  EXPECT_EQ(r.PictureFile, picture);
  EXPECT_EQ(r.Picture.Width, 3);
  // The text lines are kept up to the last non-empty one, with the blank lines between them.
  EXPECT_EQ(r.MemoLines, (std::vector<std::string>{"First", "", "", "", "", "Sixth"}));
  EXPECT_EQ(r.EditedIndex, 1);
  EXPECT_FALSE(program_.Flags.ApplyPending);
  EXPECT_EQ(r.TrackBar[4], 123);  // a fill is no change: the bars stay
  EXPECT_EQ(host_.Calls.back(), "edit item");
}

TEST_F(EditItemWindowTest, AnItemWithoutTextOrReadablePictureShowsTwoEmptyLinesAndEmptyJpg) {
  const Bitmap empty = ReadPicture(program_.AppPath + "empty.jpg");
  // Both an empty path and a missing file fall back to the empty.jpg picture. The record still
  // keeps the given path.
  for (const std::string& path : {std::string(), home_.Folder() + "missing.png"}) {
    SetShortString(program_.Cover.Items[0].PicturePath, path);
    program_.EditItem.Picture = {};
    FillItemWindow(program_, 0);
    EXPECT_EQ(program_.EditItem.MemoLines, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(program_.EditItem.Picture.Width, empty.Width) << path;
    EXPECT_EQ(program_.EditItem.PictureFile, path);
    EXPECT_EQ(program_.EditItem.EditedIndex, 0);
  }
}

TEST_F(EditItemWindowTest, WrittenNumbersMoveTheirBarsAndWaitForTheFrame) {
  struct Case {
    ItemControl edit;
    double value;
    int bar;
    int position;
  } cases[] = {{ItemControl::Edit2, 1.0, 0, 70},   {ItemControl::Edit3, -9, 1, 0},
               {ItemControl::Edit4, 0.5, 2, 20},   {ItemControl::Edit5, 3, 3, 100},
               {ItemControl::Edit6, -30, 4, 0},    {ItemControl::Edit6, 359.6, 4, 360},
               {ItemControl::Edit2, 0.0125, 0, 50}};
  // Edit2 gives 70 at 1.0 and 50 at 0.0125, Edit3's -9 and Edit6's -30 land on 0, and 359.6 rounds
  // to 360.
  for (const Case& c : cases) {
    program_.Flags.ApplyPending = false;
    WriteItemEdit(program_, c.edit, c.value);
    EXPECT_EQ(program_.EditItem.TrackBar[c.bar], c.position) << c.value;
    EXPECT_TRUE(program_.Flags.ApplyPending);
  }
  EXPECT_FALSE(program_.Flags.PictureChanged);
  // Only a change that alters the picture, here the method, sets PictureChanged. The number edits
  // above did not set it.
  ItemWindowChanged(program_, ItemControl::Method);
  EXPECT_TRUE(program_.Flags.PictureChanged);

  // Text that is no number leaves the bar; a fill in progress is no change at all.
  program_.EditItem.Edit4 = "wide";
  ItemWindowChanged(program_, ItemControl::Edit4);
  EXPECT_EQ(program_.EditItem.TrackBar[2], 20);
  program_.Flags.ApplyPending = false;
  // While Filling is set, a written number neither moves the bar nor marks a change.
  program_.EditItem.Filling = true;
  WriteItemEdit(program_, ItemControl::Edit4, 1);
  EXPECT_FALSE(program_.Flags.ApplyPending);
  EXPECT_EQ(program_.EditItem.TrackBar[2], 20);
}

// A bar moved right after a fill writes every edit from the bars, which a fill left where they
// were: the numbers of the item shown give way to the old positions.
TEST_F(EditItemWindowTest, MovingABarWritesAllFiveEditsFromAllFiveBars) {
  tCoverItem& item = program_.Cover.Items[1];
  item.PosX = 1;
  item.PosY = -1;
  item.Width = 2;
  item.Height = 0.5f;
  item.Angle = 45;
  program_.EditItem.TrackBar[0] = 60;
  program_.EditItem.TrackBar[1] = 50;
  program_.EditItem.TrackBar[2] = 41;
  program_.EditItem.TrackBar[3] = 40;
  // The fill leaves the bars as set above, so they no longer match the item's numbers.
  FillItemWindow(program_, 1);
  ASSERT_EQ(program_.EditItem.Edit2, "1");

  program_.EditItem.TrackBar[4] = 300;
  // Every edit is read back from its bar: 60 gives 0.5, 50 gives 0, 41 gives 1.025 at 40 steps per
  // unit, 40 gives 1, and 300 is the angle.
  ItemTrackBarChanged(program_);
  const EditItemRecord& r = program_.EditItem;
  EXPECT_EQ(r.Edit2 + " " + r.Edit3 + " " + r.Edit4 + " " + r.Edit5 + " " + r.Edit6,
            "0.5 0 1.025 1 300");
  EXPECT_EQ(r.TrackBar[0], 60);
  EXPECT_EQ(r.TrackBar[2], 41);
  EXPECT_TRUE(program_.Flags.ApplyPending);

  // While an edit moves its bar, the bar's own change is no edit.
  program_.EditItem.Syncing = true;
  program_.EditItem.TrackBar[4] = 10;
  ItemTrackBarChanged(program_);
  EXPECT_EQ(program_.EditItem.Edit6, "300");
}

}  // namespace
}  // namespace qe::test
