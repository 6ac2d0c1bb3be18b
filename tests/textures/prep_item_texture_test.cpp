/*
 * Checks LoadItemTexture, which reads an item's picture from the book folder into its item slot.
 * The conversion is chosen by the item's method. Relief methods also fill the relief and inverted
 * relief slots from the same picture. BumpWithCover shows main picture 1 in the item slot instead
 * and restarts the frame period through the optional hooks. Index errors throw, while a missing
 * file is reported by the scene.
 */
#include <gtest/gtest.h>

#include "codecs/jpeg.h"
#include "document/cover_codes.h"
#include "engine/texture_conversion.h"
#include "prep_fixture.h"
#include "textures/load_item_texture.h"

namespace qe {
namespace {

class ItemTextureTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    MakeFolder();
    // Only item 2 has a file, and it differs in size from the cover (64x32 against 32x16), so the
    // slot's size shows which file was loaded.
    WriteJpeg(ItemPictureFile(Folder(), 2), test::Gradient(64, 32));
    WriteJpeg(MainPictureFile(Folder(), 1), test::Gradient(32, 16, 3));
    program.Cover.ItemCount = 3;
  }
};

TEST_F(ItemTextureTest, BumpMappingWithCoverFillsReliefSlotsAndEndsWithTheCover) {
  program.Cover.Items[2].Method = int(TexturingMethod::BumpWithCover);
  // The host clock is fixed, so the tick handed to the hook can be checked exactly.
  host.Now = 4321;
  std::uint32_t restartedAt = 0;
  PreparationHooks hooks;
  hooks.RestartFramePeriod = [&](std::uint32_t tick) { restartedAt = tick; };

  LoadItemTexture(program, scene, 2, hooks);

  const std::string item = ItemPictureFile(Folder(), 2);
  EXPECT_TRUE(SlotHolds(ItemSlot(2), MainPictureFile(Folder(), 1), kConvertPlain));
  EXPECT_TRUE(SlotHolds(ItemReliefSlot(2), item, kConvertDarkened));
  EXPECT_TRUE(SlotHolds(ItemInvertedReliefSlot(2), item, kConvertInvertedDarkened));
  // Exactly two log lines: loading the cover into the item slot adds none.
  EXPECT_EQ(log, (std::vector<std::string>{"Load texture: " + item,
                                           "Generating additional bump textures"}));
  EXPECT_EQ(restartedAt, 4321u);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(ItemTextureTest, MethodChoosesTheConversionOfTheItemSlot) {
  struct Case {
    int method;
    int mode;
    bool relief;
  };
  // Methods outside the table's special cases, such as 7 and -1, fall back to the plain conversion
  // without relief.
  const Case cases[] = {{0, kConvertPlain, false},
                        {1, kConvertIntensityAlpha, false},
                        {2, kConvertBlackTransparent, false},
                        {3, kConvertWhiteTransparent, false},
                        {4, kConvertInverseIntensityAlpha, false},
                        {5, kConvertPlain, true},
                        {7, kConvertPlain, false},
                        {-1, kConvertPlain, false}};
  const std::string item = ItemPictureFile(Folder(), 2);
  for (const Case& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method));
    // Relief slots are emptied first, so textures left by the method 5 case cannot satisfy a case
    // that expects none.
    scene.ReleaseTexture(ItemReliefSlot(2));
    scene.ReleaseTexture(ItemInvertedReliefSlot(2));
    program.Cover.Items[2].Method = c.method;
    LoadItemTexture(program, scene, 2);
    EXPECT_TRUE(SlotHolds(ItemSlot(2), item, c.mode));
    EXPECT_EQ(scene.Texture(ItemReliefSlot(2)) != nullptr, c.relief);
    EXPECT_EQ(scene.Texture(ItemInvertedReliefSlot(2)) != nullptr, c.relief);
    if (c.relief) {
      EXPECT_TRUE(SlotHolds(ItemReliefSlot(2), item, kConvertDarkened));
      EXPECT_TRUE(SlotHolds(ItemInvertedReliefSlot(2), item, kConvertInvertedDarkened));
    }
  }
}

TEST_F(ItemTextureTest, LoadingAgainShowsThePictureTheFileNowHolds) {
  LoadItemTexture(program, scene, 2);
  // A smaller 16x16 picture replaces the file. The second load must show it, not keep the earlier
  // 64x32 texture.
  WriteJpeg(ItemPictureFile(Folder(), 2), test::Gradient(16, 16, 5));
  LoadItemTexture(program, scene, 2);
  EXPECT_TRUE(SlotHolds(ItemSlot(2), ItemPictureFile(Folder(), 2), kConvertPlain));
}

TEST_F(ItemTextureTest, MissingPictureIsReportedByTheSceneAndLeavesAnEmptyTexture) {
  // Item 1 has no picture file in the folder.
  LoadItemTexture(program, scene, 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0], "Unable to load texture: " + ItemPictureFile(Folder(), 1));
  // The slot still receives a texture object, so a failed load leaves an empty texture rather than
  // a gap.
  ASSERT_NE(scene.Texture(ItemSlot(1)), nullptr);
}

TEST_F(ItemTextureTest, IndexOutsideTheItemTableIsRefused) {
  // The index is checked before any slot is touched; ItemSlot(31) stays empty.
  for (int i : {31, -1}) {
    EXPECT_EQ(test::ThrownText<Error>([&] { LoadItemTexture(program, scene, i); }),
              "No item " + std::to_string(i));
  }
  EXPECT_EQ(scene.Texture(ItemSlot(31)), nullptr);
}

}  // namespace
}  // namespace qe
