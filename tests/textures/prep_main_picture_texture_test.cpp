/*
 * Checks LoadMainPictureTexture and MainPictureSlot against the slots the start-up resources
 * define. Pictures 1 and 2 go to the book model's cover and root material slots, picture 1 also to
 * the cover copy slot, picture 3 to the background and picture 4 to both table slots in two modes.
 * MainPictureSlot returns the first of these. It returns -1 when the materials are missing or the
 * number is outside 1 to 4.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "engine/texture_conversion.h"
#include "prep_fixture.h"
#include "render/renderer.h"
#include "session/startup_resources.h"
#include "textures/main_picture_texture.h"

namespace qe {
namespace {

// The shipped resources loaded as at start-up, so the book model's material slots are real.
class MainPictureTextureTest : public test::PrepFixture {
 protected:
  void SetUp() override {
    test::PrepFixture::SetUp();
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), program.AppPath));
    Renderer renderer(program, scene);
    LoadStartupResources(renderer, selectBuffer);
    ASSERT_TRUE(host.Messages.empty());
  }

  std::array<std::uint32_t, kSelectBufferWords> selectBuffer{};
};

TEST_F(MainPictureTextureTest, EachMainPictureFillsItsSlotsWithItsModes) {
  const int coverSlot = scene.Models[kBookModel].Materials.at(kCoverMaterial).TextureSlot;
  const int rootSlot = scene.Models[kBookModel].Materials.at(kRootMaterial).TextureSlot;
  // The material slots lie at or after kFirstMaterialSlot, and root comes after cover.
  EXPECT_GE(coverSlot, kFirstMaterialSlot);
  EXPECT_GT(rootSlot, coverSlot);
  struct Filled {
    int slot;
    int mode;
  };
  struct Case {
    int n;
    std::vector<Filled> slots;
  };
  const Case cases[] = {
      {1, {{coverSlot, kConvertPlain}, {kCoverCopySlot, kConvertPlain}}},
      {2, {{rootSlot, kConvertPlain}}},
      {3, {{kBackgroundSlot, kConvertPlain}}},
      {4, {{kLowerTableSlot, kConvertRadialFade}, {kUpperTableSlot, kConvertRing}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("main picture " + std::to_string(c.n));
    const std::string file = dir.Folder() + "picture" + std::to_string(c.n) + ".jpg";
    // The seed is the picture number, so every case writes a different picture to its own file.
    WriteJpeg(file, test::Gradient(32, 64, c.n));
    // The white slot is snapshotted before each load, to prove no main picture writes into it.
    const std::vector<std::uint8_t> unchanged = Slot(kWhiteSlot).Rgba;

    // The slot reported for a picture is the first one it fills.
    EXPECT_EQ(MainPictureSlot(scene, c.n), c.slots.front().slot);
    LoadMainPictureTexture(scene, c.n, file);

    for (const Filled& f : c.slots) EXPECT_TRUE(SlotHolds(f.slot, file, f.mode));
    EXPECT_TRUE(Slot(kWhiteSlot).Rgba == unchanged) << "the white texture is no main picture's";
  }
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(MainPictureTextureTest, WithoutABookModelCoverFillsOnlyItsCopy) {
  // Without materials, the cover and root slots cannot be found.
  scene.Models[kBookModel].Materials.clear();
  const std::string file = dir.Folder() + "cover.jpg";
  WriteJpeg(file, test::Gradient(16, 16));
  EXPECT_EQ(MainPictureSlot(scene, 1), -1);
  EXPECT_EQ(MainPictureSlot(scene, 2), -1);
  // Loading picture 2 then has no slot to fill, yet it raises no message.
  LoadMainPictureTexture(scene, 1, file);
  LoadMainPictureTexture(scene, 2, file);
  // Picture 1 still reaches its copy slot, which does not depend on the model.
  EXPECT_EQ(Slot(kCoverCopySlot).Width, 16);
  EXPECT_TRUE(host.Messages.empty());
  // Numbers outside 1 to 4 give -1 rather than throwing.
  EXPECT_EQ(MainPictureSlot(scene, 0), -1);
  EXPECT_EQ(MainPictureSlot(scene, 5), -1);
}

}  // namespace
}  // namespace qe
