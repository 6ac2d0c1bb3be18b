/*
 * Checks CoverTextures, which sets itself as program.Pictures while it lives and clears that
 * pointer when it is destroyed. With it attached, NewCover loads the shipped main pictures into
 * their texture slots. OpenBook loads the main and item pictures from the opened book's folder. A
 * damaged picture in that folder makes OpenBook fail without rewriting any file. Every check
 * compares slot texels with the JPEG file converted in the expected mode.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "document/new_cover.h"
#include "document/open_book.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "engine/texture_conversion.h"
#include "prep_fixture.h"
#include "render/renderer.h"
#include "session/startup_resources.h"
#include "textures/cover_textures.h"

namespace qe {
namespace {

// A program folder with the shipped resources, started as the program starts.
class CoverTexturesTest : public test::PrepFixture {
 protected:
  // The program folder is seeded from the build's resources and loaded through a temporary
  // Renderer, so the book model's materials exist and name real slots.
  void SetUp() override {
    test::PrepFixture::SetUp();
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), program.AppPath));
    Renderer renderer(program, scene);
    LoadStartupResources(renderer, selectBuffer);
    ASSERT_TRUE(host.Messages.empty());
    // at() throws if the cover material is missing, failing SetUp instead of leaving coverSlot at
    // -1.
    coverSlot = scene.Models[kBookModel].Materials.at(kCoverMaterial).TextureSlot;
    rootSlot = scene.Models[kBookModel].Materials.at(kRootMaterial).TextureSlot;
  }

  // Every main picture slot holds its file of the book folder.
  void ExpectMainSlotsFrom(const std::string& folder) {
    // Main picture 1 fills two slots and picture 4 fills two with different conversions: radial
    // fade below, ring above.
    EXPECT_TRUE(SlotHolds(coverSlot, MainPictureFile(folder, 1), kConvertPlain));
    EXPECT_TRUE(SlotHolds(kCoverCopySlot, MainPictureFile(folder, 1), kConvertPlain));
    EXPECT_TRUE(SlotHolds(rootSlot, MainPictureFile(folder, 2), kConvertPlain));
    EXPECT_TRUE(SlotHolds(kBackgroundSlot, MainPictureFile(folder, 3), kConvertPlain));
    EXPECT_TRUE(SlotHolds(kLowerTableSlot, MainPictureFile(folder, 4), kConvertRadialFade));
    EXPECT_TRUE(SlotHolds(kUpperTableSlot, MainPictureFile(folder, 4), kConvertRing));
  }

  // Empties every slot, so a later check can only pass on what the call under test loaded, not on
  // textures left from start-up.
  void ReleaseAll() {
    for (int slot = 0; slot < kTextureSlotCount; ++slot) scene.ReleaseTexture(slot);
  }

  // Scratch buffer that LoadStartupResources needs; it starts zeroed.
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer{};
  int coverSlot = -1;
  int rootSlot = -1;
};

TEST_F(CoverTexturesTest, NewCoverHasEveryMainPictureInItsSlots) {
  CoverTextures textures(program, scene);
  // Constructing CoverTextures alone attaches it to the program.
  EXPECT_EQ(program.Pictures, &textures);
  program.FirstActivation = false;
  ReleaseAll();
  // Log lines from before NewCover are skipped by starting at this mark.
  const std::size_t mark = log.size();

  NewCover(program);

  ExpectMainSlotsFrom(Folder());
  const std::vector<std::string> lines = LogSince(mark);
  const auto at = std::find(lines.begin(), lines.end(), "Loading Pictures to forms...");
  ASSERT_NE(at, lines.end());
  // The four lines after the heading are the loaded files, in main picture order: book_0, book_2,
  // back, table.
  const std::vector<std::string> loaded(at + 1, at + 5);
  EXPECT_EQ(loaded, (std::vector<std::string>{
                        program.AppPath + "book_0.jpg", program.AppPath + "book_2.jpg",
                        program.AppPath + "back.jpg", program.AppPath + "table.jpg"}));
  const Bitmap root = ReadJpeg(program.AppPath + "book_2.jpg");
  // MainPictures is zero-based, so index 1 is main picture 2, which must keep book_2.jpg's size.
  EXPECT_EQ(program.MainPictures[1].Width, root.Width);
  EXPECT_EQ(program.MainPictures[1].Height, root.Height);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(CoverTexturesTest, DetachesWhenItEnds) {
  { CoverTextures textures(program, scene); }
  EXPECT_EQ(program.Pictures, nullptr);
}

// Builds and saves a book "art" with three items: plain (method 0), bump mapped (5), and bump
// mapped with the cover (6).
class OpenedCoverTest : public CoverTexturesTest {
 protected:
  // A saved cover "art" with three items: plain, bump mapped, bump mapped with the cover.
  void SetUp() override {
    CoverTexturesTest::SetUp();
    program.FirstActivation = false;
    NewCover(program);
    program.Cover.ItemCount = 3;
    const int methods[] = {0, 5, 6};
    for (int i = 0; i < 3; ++i) {
      program.Cover.Items[i].Method = methods[i];
      // Item widths are 32, 64 and 128 (32 << i), so each item slot's size shows which picture it
      // holds.
      WriteJpeg(ItemPictureFile(Folder(), i), test::Gradient(32 << i, 32, i));
    }
    ASSERT_NO_THROW(SaveBook(program, Books() + "art.qe"));
    ASSERT_EQ(GetShortString(program.Cover.BookName), "art");
    // Slots are released and the item count zeroed after saving, so OpenBook must restore both
    // from art.qe.
    ReleaseAll();
    program.Cover.ItemCount = 0;
  }
  std::string Books() const { return program.AppPath + "books/"; }
  std::string Art() const { return Books() + "art"; }

  // Built with the fixture, before SetUp runs, so it is attached for the save and the open alike.
  CoverTextures textures{program, scene};
};

TEST_F(OpenedCoverTest, OpenedCoverHasEveryTextureInItsSlot) {
  ASSERT_TRUE(OpenBook(program, Books() + "art.qe"));

  // Art() is books/art, the opened book's folder, not the folder of the new cover.
  ExpectMainSlotsFrom(Art());
  EXPECT_TRUE(SlotHolds(ItemSlot(0), ItemPictureFile(Art(), 0), kConvertPlain));
  EXPECT_TRUE(SlotHolds(ItemSlot(1), ItemPictureFile(Art(), 1), kConvertPlain));
  EXPECT_TRUE(SlotHolds(ItemReliefSlot(1), ItemPictureFile(Art(), 1), kConvertDarkened));
  EXPECT_TRUE(
      SlotHolds(ItemInvertedReliefSlot(1), ItemPictureFile(Art(), 1), kConvertInvertedDarkened));
  // The cover-bumped item shows main picture 1 in its own slot, while its relief slots come from
  // its own picture.
  EXPECT_TRUE(SlotHolds(ItemSlot(2), MainPictureFile(Art(), 1), kConvertPlain));
  EXPECT_TRUE(SlotHolds(ItemReliefSlot(2), ItemPictureFile(Art(), 2), kConvertDarkened));
  EXPECT_TRUE(
      SlotHolds(ItemInvertedReliefSlot(2), ItemPictureFile(Art(), 2), kConvertInvertedDarkened));
  // A plain item gets no relief texture.
  EXPECT_EQ(scene.Texture(ItemReliefSlot(0)), nullptr);
  EXPECT_TRUE(host.Messages.empty());
  // After opening, the cover's book name reads "current", not "art".
  EXPECT_EQ(GetShortString(program.Cover.BookName), "current");
}

TEST_F(OpenedCoverTest, DamagedPictureInTheBookFolderIsRefusedAndNothingIsRewritten) {
  const std::string background = MainPictureFile(Art(), 3);
  const std::string whole = test::ReadFile(background);
  // Keeps only the first third of the background picture's bytes.
  test::WriteFile(background, whole.substr(0, whole.size() / 3));
  // Byte copies of two untouched pictures, to prove the failed open writes none of them back.
  const std::string table = test::ReadFile(MainPictureFile(Art(), 4));
  const std::string cover = test::ReadFile(MainPictureFile(Art(), 1));

  EXPECT_FALSE(OpenBook(program, Books() + "art.qe"));

  EXPECT_EQ(host.Messages, std::vector<std::string>{"Can't open cover"});
  EXPECT_EQ(log.back(), "ERROR: Loading " + Books() + "art.qe");
  // The damaged file keeps its cut-down bytes.
  EXPECT_EQ(test::ReadFile(background), whole.substr(0, whole.size() / 3));
  EXPECT_EQ(test::ReadFile(MainPictureFile(Art(), 4)), table);
  EXPECT_EQ(test::ReadFile(MainPictureFile(Art(), 1)), cover);
  // A failed open leaves OpeningCover cleared.
  EXPECT_FALSE(program.OpeningCover);
}

}  // namespace
}  // namespace qe
