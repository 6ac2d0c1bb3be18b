/*
 * Checks DeleteItemWithTextures. It removes the program's selected item, shifts the later items
 * down and leaves each remaining item's picture file, method and texture slots belonging to that
 * item. Four items are loaded, each with a picture of a different width (16 << i), so a picture's
 * width shows which original item now sits at an index. A selection of -1 deletes nothing.
 */
#include <gtest/gtest.h>

#include "codecs/jpeg.h"
#include "document/cover_codes.h"
#include "engine/texture_conversion.h"
#include "prep_fixture.h"
#include "textures/delete_item_textures.h"
#include "textures/load_item_texture.h"

namespace qe {
namespace {

// Four items, each with its own picture and method, their textures loaded.
class DeleteItemTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    MakeFolder();
  }

  // Runs once per case. It rewrites the files, resets ItemCount to four and reloads every item's
  // textures, so each case starts from the same state.
  void Populate() {
    // Main picture 1 is written because a BumpWithCover item shows it in its item slot.
    WriteJpeg(MainPictureFile(Folder(), 1), test::Gradient(16, 16, 9));
    program.Cover.ItemCount = kItems;
    for (int i = 0; i < kItems; ++i) {
      program.Cover.Items[i].Method = kMethods[i];
      pictures[i] = test::Gradient(16 << i, 16, i);
      WriteJpeg(ItemPictureFile(Folder(), i), pictures[i]);
      LoadItemTexture(program, scene, i);
    }
  }

  // ItemSlot(i) shows the item's own picture with its own method.
  void ExpectItemShows(int i, int original) {
    SCOPED_TRACE("item " + std::to_string(i) + " (was " + std::to_string(original) + ")");
    // The method must have moved with its item.
    EXPECT_EQ(program.Cover.Items[i].Method, kMethods[original]);
    // The file at the new index must be the original item's picture, checked by its width.
    const Bitmap shown = ReadJpeg(ItemPictureFile(Folder(), i));
    EXPECT_EQ(shown.Width, pictures[original].Width);
    if (kMethods[original] == int(TexturingMethod::BumpWithCover)) {
      EXPECT_TRUE(SlotHolds(ItemSlot(i), MainPictureFile(Folder(), 1), kConvertPlain));
    } else {
      EXPECT_TRUE(SlotHolds(ItemSlot(i), ItemPictureFile(Folder(), i),
                            ItemTextureMode(kMethods[original])));
    }
    // Relief slots are checked only for methods that use relief. Slots of plain and alpha items
    // are not inspected.
    if (MethodUsesRelief(kMethods[original])) {
      EXPECT_TRUE(SlotHolds(ItemReliefSlot(i), ItemPictureFile(Folder(), i), kConvertDarkened));
      EXPECT_TRUE(SlotHolds(ItemInvertedReliefSlot(i), ItemPictureFile(Folder(), i),
                            kConvertInvertedDarkened));
    }
  }

  static constexpr int kItems = 4;
  // Item 3 uses method 6; its item slot holds main picture 1.
  static constexpr int kMethods[kItems] = {0, 5, 1, 6};
  Bitmap pictures[kItems];
};

TEST_F(DeleteItemTest, EveryRemainingItemShowsItsOwnPicture) {
  struct Case {
    int selected;
    std::vector<int> remaining;  // original index of each item after the deletion
  };
  // Cases delete a middle, the first and the last item, plus -1 for no selection, which keeps all
  // four.
  const Case cases[] = {{1, {0, 2, 3}}, {0, {1, 2, 3}}, {3, {0, 1, 2}}, {-1, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("selected " + std::to_string(c.selected));
    Populate();
    program.SelectedItem = c.selected;
    DeleteItemWithTextures(program, scene);
    ASSERT_EQ(program.Cover.ItemCount, static_cast<int>(c.remaining.size()));
    for (int i = 0; i < program.Cover.ItemCount; ++i) ExpectItemShows(i, c.remaining[i]);
    EXPECT_TRUE(host.Messages.empty());
  }
}

}  // namespace
}  // namespace qe
