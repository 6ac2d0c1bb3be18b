// The Edit Item window's buttons on its record, and a rendered text reaching the item's texture.

#include "textures/edit_item_actions.h"

#include <gtest/gtest.h>

#include "codecs/jpeg.h"
#include "document/cover_codes.h"
#include "document/short_string.h"
#include "prep_fixture.h"
#include "textures/edit_item_window.h"
#include "textures/store_edited_item.h"

namespace qe {
namespace {

// Every test edits the third of three default items, with the window already filled.
class EditItemActionsTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    program.Cover.ItemCount = 3;
    for (tCoverItem& item : program.Cover.Items) SetItemDefaults(item);
    program.EditItem.EditedIndex = 2;
    program.EditItem.Filled = true;
  }

  EditItemRecord& record() { return program.EditItem; }
};

// A zero picture width, a face index of 7, which lies outside the six faces, and a zero cover
// height each yield no extent.
TEST_F(EditItemActionsTest, AutosizeKeepsThePicturesProportionsOnEachFace) {
  struct Case {
    int width, height, face;
    float sizeX, sizeY, sizeZ;
    double expectWidth, expectHeight;
  } cases[] = {
      {200, 100, int(Face::Front), 1, 1, 1, 1, 0.5},
      {200, 100, int(Face::Back), 2, 0.5, 1, 0.5, 1},
      {100, 300, int(Face::Left), 1, 2, 0.5, 0.5, 6},
      {100, 100, int(Face::Right), 1, 0.25, 2, 4, 0.5},
      {300, 150, int(Face::Top), 0.5, 1, 2, 2, 0.25},
      {300, 150, int(Face::Bottom), 0.5, 1, 2, 2, 0.25},
  };
  // Each case sets the whole cover size, so no case depends on the one before it.
  for (const Case& c : cases) {
    program.Cover.SizeX = c.sizeX;
    program.Cover.SizeY = c.sizeY;
    program.Cover.SizeZ = c.sizeZ;
    const std::optional<ItemExtent> extent =
        AutosizeExtent(c.width, c.height, c.face, program.Cover);
    ASSERT_TRUE(extent) << c.face;
    EXPECT_DOUBLE_EQ(extent->Width, c.expectWidth) << c.face;
    EXPECT_DOUBLE_EQ(extent->Height, c.expectHeight) << c.face;
  }
  program.Cover.SizeX = program.Cover.SizeY = program.Cover.SizeZ = 1;
  EXPECT_FALSE(AutosizeExtent(0, 100, int(Face::Front), program.Cover));
  EXPECT_FALSE(AutosizeExtent(100, 100, 7, program.Cover));
  program.Cover.SizeY = 0;
  EXPECT_FALSE(AutosizeExtent(100, 100, int(Face::Front), program.Cover));
}

TEST_F(EditItemActionsTest, AChosenPictureIsShownSizedAndMarkedForTheNextFrame) {
  program.Cover.SizeX = program.Cover.SizeY = program.Cover.SizeZ = 1;
  // The autosized width of 1 and height of 0.5 become bar positions 40 and 20, that is, 40 steps
  // per unit.
  ChooseItemPicture(program, "/pictures/wide.png", test::Gradient(200, 100), true);
  EXPECT_EQ(record().Picture.Width, 200);
  EXPECT_EQ(record().PictureFile, "/pictures/wide.png");
  EXPECT_EQ(record().Edit4, "1");
  EXPECT_EQ(record().Edit5, "0.5");
  EXPECT_EQ(record().TrackBar[2], 40);
  EXPECT_EQ(record().TrackBar[3], 20);
  EXPECT_TRUE(program.Flags.PictureChanged);
  EXPECT_TRUE(program.Flags.ApplyPending);

  // Without autosize the size stays; a picture of one pixel is shown but asks for no texture.
  program.Flags = {};
  // The picture is still stored in the record, but it sets neither flag, so the next frame makes
  // no texture from it.
  ChooseItemPicture(program, "/pictures/dot.png", test::Gradient(1, 1), false);
  EXPECT_EQ(record().Picture.Width, 1);
  EXPECT_EQ(record().PictureFile, "/pictures/dot.png");
  EXPECT_EQ(record().Edit4, "1");
  EXPECT_FALSE(program.Flags.PictureChanged);
  EXPECT_FALSE(program.Flags.ApplyPending);
}

TEST_F(EditItemActionsTest, FitPictureSetsSizeAndAngleForTheLocationAndKeepsThePosition) {
  struct Case {
    Face face;
    const char* width;
    const char* height;
    const char* angle;
    int angleBar;
  } cases[] = {{Face::Front, "2", "2.5", "0", 0},    {Face::Back, "2", "2.5", "0", 0},
               {Face::Left, "0.5", "2.5", "90", 90}, {Face::Right, "0.5", "2.5", "270", 270},
               {Face::Top, "2", "0.5", "0", 0},      {Face::Bottom, "2", "0.5", "0", 0}};
  // Every face keeps the written position, 0.3 and -1. Only the size, the angle and the angle bar
  // depend on the location.
  for (const Case& c : cases) {
    record().Location = int(c.face);
    record().Edit2 = "0.3";
    record().Edit3 = "-1";
    program.Flags.ApplyPending = false;
    FitItemPicture(program);
    EXPECT_EQ(record().Edit4, c.width) << int(c.face);
    EXPECT_EQ(record().Edit5, c.height) << int(c.face);
    EXPECT_EQ(record().Edit6, c.angle) << int(c.face);
    EXPECT_EQ(record().TrackBar[4], c.angleBar) << int(c.face);
    EXPECT_EQ(record().Edit2 + " " + record().Edit3, "0.3 -1");
    EXPECT_TRUE(program.Flags.ApplyPending);
  }
}

// The scale per pixel is kept. Width 0.5 over 256 pixels gives 128 pixels times 0.5/256, which is
// 0.25. Height 2 over 16 pixels gives 64 times 2/16, which is 8. Bar 2 then reads 0.25 times 40,
// which is 10.
TEST_F(EditItemActionsTest, ApplyRendersTheLinesAndKeepsTheItemsScalePerPixel) {
  record().Picture = test::Gradient(256, 16);
  record().Edit4 = "0.5";
  record().Edit5 = "2";
  record().MemoLines = {"Hello"};
  ApplyItemText(program);
  const Bitmap& text = record().Picture;
  ASSERT_EQ(text.Width, 128);
  ASSERT_EQ(text.Height, 64);
  EXPECT_EQ(record().Edit4, "0.25");
  EXPECT_EQ(record().Edit5, "8");
  EXPECT_EQ(record().TrackBar[2], 10);
  EXPECT_EQ(record().PictureFile, "text");
  EXPECT_TRUE(program.Flags.PictureChanged);
  EXPECT_TRUE(program.Flags.ApplyPending);

  // A size that is no number, or no picture to scale from, leaves the edits.
  record().Edit4 = "wide";
  // The edits stay as they are, and Edit5 keeps the 8 from the apply above.
  record().Picture = Bitmap();
  ApplyItemText(program);
  EXPECT_EQ(record().Edit4, "wide");
  EXPECT_EQ(record().Edit5, "8");
}

TEST_F(EditItemActionsTest, AnAppliedTextBecomesTheItemsPictureAndTexture) {
  MakeFolder();
  record().Type = int(ItemKind::Text);
  record().Picture = test::Gradient(64, 64);
  record().Edit4 = record().Edit5 = "1";
  record().MemoLines = {"Top line", "", "Bottom"};
  record().FontColor = 0x00FFFF;  // yellow
  ApplyItemText(program);
  const Bitmap text = record().Picture;
  StoreEditedItem(program, scene);

  // The lines are stored index for index, so the blank middle line puts "Bottom" at slot 2. The
  // width follows the text's pixels at the 1-per-64-pixel scale the source picture had.
  const tCoverItem& item = program.Cover.Items[2];
  const std::string file = ItemPictureFile(Folder(), 2);
  EXPECT_EQ(GetShortString(item.PicturePath), file);
  EXPECT_EQ(GetShortString(item.TextLines[2]), "Bottom");
  EXPECT_FLOAT_EQ(item.Width, float(text.Width) / 64);
  // The stored picture is written as JPEG at the item's own file name, and that file's size
  // matches the rendered text.
  const Bitmap saved = ReadJpeg(file);
  EXPECT_EQ(saved.Width, text.Width);
  EXPECT_EQ(saved.Height, text.Height);
  EXPECT_TRUE(SlotHolds(ItemSlot(2), file, 0));
  // Storing the item makes its texture, so the pending picture change is cleared.
  EXPECT_FALSE(program.Flags.PictureChanged);
}

}  // namespace
}  // namespace qe
