/*
 * Tests StoreEditedItem, which copies the item editing window (program.EditItem) into the cover
 * item it names. It parses the five number edits, cuts each text to its field and, when a new
 * picture is flagged, saves, resizes and loads that picture. The fixture fills the window for item
 * 1 of three and sets ApplyPending. Each test changes a few window fields, makes the call, and
 * then reads the item, the host's recorded calls, the log, the scene's texture slots and the book
 * folder on disk.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "app/show_status.h"
#include "codecs/jpeg.h"
#include "document/short_string.h"
#include "prep_fixture.h"
#include "textures/store_edited_item.h"

namespace qe {
namespace {

class StoreEditedItemTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    // Three items keep EditedIndex 1 inside the table; the last test uses 31 to fall outside it.
    program.Cover.ItemCount = 3;
    FillWindow();
  }

  // Every field gets a distinct value so one stored in the wrong place shows. The number test
  // calls this again to reset the window between cases.
  void FillWindow() {
    EditItemRecord& e = program.EditItem;
    e.EditedIndex = 1;
    e.PictureFile = "/pictures/logo.png";
    e.Edit1 = "Logo";
    // Edit2 to Edit6 land in PosX, PosY, Width, Height and Angle, in that order, as the first test
    // checks.
    e.Edit2 = "0.5";
    e.Edit3 = "-1.25";
    e.Edit4 = "2";
    e.Edit5 = "0.75";
    e.Edit6 = "90";
    e.Type = 1;
    e.Location = 3;
    e.Method = 2;
    e.Alpha = 4;
    e.MemoLines = {"first", "second"};
    e.FontName = "Liberation Serif";
    e.FontColor = 0x0000FF;
    e.FontStyle = fsBold | fsItalic;
    e.FontSize = 14;
    // Set here so each test can see that a store clears it.
    program.Flags.ApplyPending = true;
  }

  tCoverItem& Item() { return program.Cover.Items[1]; }
};

TEST_F(StoreEditedItemTest, WritesEveryFieldOfTheWindowIntoTheItem) {
  // A line left from an earlier, longer text must be blanked: every line past the memo's two is
  // written empty.
  SetShortString(Item().TextLines[7], "left over");
  StoreEditedItem(program, scene);

  const tCoverItem& item = Item();
  EXPECT_EQ(GetShortString(item.ItemName), "Logo");
  EXPECT_EQ(item.ItemKind, 1);
  EXPECT_EQ(item.Face, 3);
  EXPECT_FLOAT_EQ(item.PosX, 0.5f);
  EXPECT_FLOAT_EQ(item.PosY, -1.25f);
  EXPECT_FLOAT_EQ(item.Width, 2.0f);
  EXPECT_FLOAT_EQ(item.Height, 0.75f);
  EXPECT_FLOAT_EQ(item.Angle, 90.0f);
  EXPECT_EQ(item.Method, 2);
  EXPECT_EQ(item.AlphaMode, 4);
  EXPECT_EQ(GetShortString(item.PicturePath), "/pictures/logo.png");
  EXPECT_EQ(GetShortString(item.TextLines[0]), "first");
  EXPECT_EQ(GetShortString(item.TextLines[1]), "second");
  for (int j = 2; j < 11; ++j) EXPECT_EQ(GetShortString(item.TextLines[j]), "") << "line " << j;
  EXPECT_EQ(GetShortString(item.FontName), "Liberation Serif");
  EXPECT_EQ(item.FontColor, 0x0000FFu);
  EXPECT_EQ(item.FontStyle, fsBold | fsItalic);
  EXPECT_EQ(item.FontSize, 14);

  // The host hears once that the item was renamed, with its index.
  EXPECT_EQ(host.Calls, std::vector<std::string>{"renamed 1"});
  EXPECT_FALSE(program.Flags.ApplyPending);
  // Without a new picture nothing is written and no texture loaded.
  EXPECT_FALSE(std::filesystem::exists(ItemPictureFile(Folder(), 1)));
  EXPECT_EQ(scene.Texture(ItemSlot(1)), nullptr);
  EXPECT_TRUE(log.empty());
}

// Storing the numbers stops at the first edit that does not parse. Earlier numbers are stored and
// that one and the later ones keep their old value. With Edit3 bad, for example, only PosX becomes
// 0.5.
TEST_F(StoreEditedItemTest, FirstTextThatIsNoNumberKeepsItAndTheLaterFields) {
  struct Case {
    int bad;  // 0 for Edit2 ... 4 for Edit6
    std::array<float, 5> expected;
  };
  const float old = 9;
  const Case cases[] = {{0, {9, 9, 9, 9, 9}},
                        {1, {0.5f, 9, 9, 9, 9}},
                        {2, {0.5f, -1.25f, 9, 9, 9}},
                        {4, {0.5f, -1.25f, 2, 0.75f, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bad edit " + std::to_string(c.bad + 2));
    tCoverItem& item = Item();
    // All cases share one item, so its numbers go back to 9 before each store.
    item.PosX = item.PosY = item.Width = item.Height = item.Angle = old;
    FillWindow();
    std::string* edits[] = {&program.EditItem.Edit2, &program.EditItem.Edit3,
                            &program.EditItem.Edit4, &program.EditItem.Edit5,
                            &program.EditItem.Edit6};
    *edits[c.bad] = "1,5";
    StoreEditedItem(program, scene);
    const std::array<float, 5> stored{item.PosX, item.PosY, item.Width, item.Height, item.Angle};
    EXPECT_EQ(stored, c.expected);
    EXPECT_EQ(GetShortString(item.ItemName), "Logo");  // fields outside the numbers go on
    EXPECT_EQ(item.Method, 2);
  }
}

TEST_F(StoreEditedItemTest, TextPictureIsTheItemsFileInTheBookFolder) {
  program.EditItem.PictureFile = "text";
  StoreEditedItem(program, scene);
  // The word "text" as the picture stands for the item's own file in the book folder, "1.jpg" for
  // index 1.
  EXPECT_EQ(GetShortString(Item().PicturePath), program.AppPath + "books/unnamed/1.jpg");
}

TEST_F(StoreEditedItemTest, LongTextsAreCutToTheirFields) {
  // A 200 character name comes out as 128 characters, a 301 character path as 255, and 14 lines of
  // 150 as 11 lines of 128.
  program.EditItem.Edit1 = std::string(200, 'n');
  program.EditItem.PictureFile = "/" + std::string(300, 'p');
  program.EditItem.MemoLines = std::vector<std::string>(14, std::string(150, 'l'));
  StoreEditedItem(program, scene);
  EXPECT_EQ(GetShortString(Item().ItemName), std::string(128, 'n'));
  EXPECT_EQ(GetShortString(Item().PicturePath).size(), 255u);
  for (int j = 0; j < 11; ++j)
    EXPECT_EQ(GetShortString(Item().TextLines[j]), std::string(128, 'l'));
  // Method sits after the text lines in the item, so an intact value shows that no line was
  // written past its field.
  EXPECT_EQ(Item().Method, 2);  // the lines did not run over the fields after them
}

// With PictureChanged set, the window's 100x30 picture is written to the item's file, resized to
// 128x32 as the log shows, and loaded into the item's slot.
TEST_F(StoreEditedItemTest, NewPictureIsSavedResizedAndLoaded) {
  program.Flags.PictureChanged = true;
  program.EditItem.Picture = test::Gradient(100, 30);
  std::uint32_t restartedAt = 0;
  PreparationHooks hooks;
  hooks.RestartFramePeriod = [&](std::uint32_t tick) { restartedAt = tick; };
  // The frame period hook must be called with the host's tick at the time of the store.
  host.Now = 777;

  StoreEditedItem(program, scene, hooks);

  const std::string folder = program.AppPath + "books/unnamed";
  const std::string file = folder + "/1.jpg";
  EXPECT_EQ(log, (std::vector<std::string>{"Loading/Converting/Resizing texture...",
                                           "Creating DIR: " + folder, "Saving texture to " + file,
                                           "Simple resizing " + file + " to 128x32",
                                           "Saving to " + file, "Load texture: " + file}));
  // One status title, at 1024x768, is shown while the texture is prepared.
  EXPECT_EQ(host.Titles, std::vector<std::string>{
                             StatusTitle(1024, 768, "Loading/Converting/Resizing texture...")});
  const Bitmap saved = ReadJpeg(file);
  EXPECT_EQ(saved.Width, 128);
  EXPECT_EQ(saved.Height, 32);
  EXPECT_TRUE(SlotHolds(ItemSlot(1), file, 5));  // "Black color is transparent"
  EXPECT_FALSE(program.Flags.PictureChanged);
  EXPECT_FALSE(program.Flags.ApplyPending);
  EXPECT_EQ(restartedAt, 777u);
}

// The index is checked before anything is written, so even with a new picture flagged the cover
// stays byte for byte the same and no folder is made.
TEST_F(StoreEditedItemTest, IndexOutsideTheItemTableWritesNothing) {
  program.EditItem.EditedIndex = 31;
  program.Flags.PictureChanged = true;
  program.EditItem.Picture = test::Gradient(8, 8);
  // The whole Cover struct is snapshot as raw bytes.
  const auto bytes = [this] {
    return std::string(reinterpret_cast<const char*>(&program.Cover), sizeof program.Cover);
  };
  const std::string before = bytes();
  EXPECT_EQ(test::ThrownText<Error>([this] { StoreEditedItem(program, scene); }), "No item 31");
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(std::filesystem::exists(Folder()));
}

}  // namespace
}  // namespace qe
