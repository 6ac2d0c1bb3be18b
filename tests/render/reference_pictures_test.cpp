// Whole pictures compared with stored references (tests/reference/, see reference_picture.h for
// how to remake them): faults that move or reshade large parts of the picture without breaking
// any single property show here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/program.h"
#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "document/book_folder.h"
#include "document/cover_defaults.h"
#include "document/short_string.h"
#include "reference_picture.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "session/headless_session.h"
#include "support/test_support.h"
#include "textures/load_item_texture.h"

namespace qe {
namespace {

using test::MatchesReference;
using test::PictureTolerance;

// Renders on this machine repeat exactly; the tolerance leaves room for another CPU's rounding
// in the software rasterizer and the JPEG decoder, far below what a misplaced table or a
// doubled relief changes.
constexpr PictureTolerance kTolerance{16, 100};

using Rgb8 = std::array<std::uint8_t, 3>;
using Paint = std::function<Rgb8(int x, int y)>;

Bitmap MakePicture(int width, int height, const Paint& paint) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto c = paint(x, y);
      std::copy(c.begin(), c.end(), picture.Row(y) + 3 * x);
    }
  }
  return picture;
}

class ReferencePictureTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 192;

  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    HeadlessOptions options;
    options.Width = kWidth;
    options.Height = kHeight;
    options.Seed = 20240601;
    ASSERT_NO_THROW(session_ = HeadlessSession::Start(program_, options));

    ResetCoverDefaults(program_);
    SetShortString(program_.Cover.BookName, "Reference");
    folder_ = BookFolder(program_.AppPath, program_.Cover);
    std::filesystem::create_directories(folder_);
    program_.View.FreeRunning = false;
  }

  void AddItem(int method, float posX, float posY, float width, float height,
               const Bitmap& picture) {
    const int i = program_.Cover.ItemCount++;
    tCoverItem& item = program_.Cover.Items[i];
    SetItemDefaults(item);
    item.Method = method;
    item.PosX = posX;
    item.PosY = posY;
    item.Width = width;
    item.Height = height;
    WriteJpeg(ItemPictureFile(folder_, i), picture);
  }

  void SetUpBookOnTable() {
    tCover& cover = program_.Cover;
    cover.ObjectKind = 1;
    cover.DrawBackground = cover.DrawTable = cover.Reflection = cover.Shadow = 1;
    cover.SizeX = 1.3f;
    cover.SizeY = 0.8f;
    cover.SizeZ = 1.8f;
    // From above and to the side, so the shadow behind the book shows.
    program_.View.Spin = 235;
    program_.View.Pitch = 35;
    program_.View.Zoom = 0.7;
  }

  Bitmap Render() {
    for (int i = 0; i < program_.Cover.ItemCount; ++i)
      LoadItemTexture(program_, session_->Scene(), i);
    EXPECT_TRUE(host_.Messages.empty()) << host_.Messages.front();
    PaintFrame(session_->Frame());
    return ReadFrame(kWidth, kHeight);
  }

  test::TempDir home_;
  test::RecordingHost host_;
  Program program_{host_, home_.Folder()};
  std::unique_ptr<HeadlessSession> session_;
  std::string folder_;  // the cover's book folder
};

// A BOOK on the table with its reflection and shadow, wider, lower and thicker than usual: the
// table must keep its size whatever the proportions.
TEST_F(ReferencePictureTest, BookOnTableWithProportions) {
  SetUpBookOnTable();
  EXPECT_TRUE(MatchesReference(Render(), "book_on_table", kTolerance));
}

// The same book in high quality: jittered passes, the reflection and the shadow fanned out.
TEST_F(ReferencePictureTest, BookInHighQuality) {
  SetUpBookOnTable();
  program_.Cover.HighQuality = 1;
  program_.Cover.QualityPasses = 8;
  host_.Now = 2500;
  EXPECT_TRUE(MatchesReference(Render(), "book_high_quality", kTolerance));
  EXPECT_TRUE(program_.Cover.HighQualityDone);
}

// A BOX with one item of each texturing method, the last two lit through their relief.
TEST_F(ReferencePictureTest, BoxWithEveryTexturingMethod) {
  tCover& cover = program_.Cover;
  cover.ObjectKind = 0;
  cover.DrawBackground = 1;
  // Orientation shows: four coloured quarters.
  AddItem(0, 1.2f, 1.7f, 0.6f, 0.6f, MakePicture(32, 32, [](int x, int y) {
            if (y < 16) return x < 16 ? Rgb8{230, 30, 30} : Rgb8{240, 220, 20};
            return x < 16 ? Rgb8{30, 60, 220} : Rgb8{30, 180, 60};
          }));
  // Brightness as opacity: a glow, white in the middle, fading out through orange.
  AddItem(1, -0.9f, 0.3f, 0.6f, 0.6f, MakePicture(32, 32, [](int x, int y) {
            const double k = std::clamp(1 - std::hypot(x - 15.5, y - 15.5) / 16, 0.0, 1.0);
            const auto level = [k](double core, double rim) {
              return static_cast<std::uint8_t>(255 * k * (rim + (core - rim) * k));
            };
            return Rgb8{level(1, 1), level(1, 0.55), level(0.9, 0.1)};
          }));
  // Black is transparent: a magenta ring.
  AddItem(2, -1.2f, 1.7f, 0.6f, 0.6f, MakePicture(32, 32, [](int x, int y) {
            const double r = std::hypot(x - 15.5, y - 15.5);
            return r > 8 && r < 14 ? Rgb8{220, 40, 200} : Rgb8{0, 0, 0};
          }));
  // White is transparent: a dark green cross.
  AddItem(3, 0.9f, 0.3f, 0.6f, 0.6f, MakePicture(32, 32, [](int x, int y) {
            return std::abs(x - 16) < 4 || std::abs(y - 16) < 4 ? Rgb8{20, 110, 40}
                                                                : Rgb8{255, 255, 255};
          }));
  // Darkness as opacity: dark red stripes on white.
  AddItem(4, 0, 1.7f, 0.6f, 0.6f, MakePicture(32, 32, [](int x, int y) {
            return (x + y) / 6 % 2 == 0 ? Rgb8{140, 20, 20} : Rgb8{255, 255, 255};
          }));
  // Bump mapping: light bricks in dark mortar.
  AddItem(5, 1.0f, -1.4f, 0.95f, 0.95f, MakePicture(64, 64, [](int x, int y) {
            const int row = y / 16;
            const bool mortar = y % 16 < 3 || (x + 16 * (row % 2)) % 32 < 3;
            return mortar ? Rgb8{40, 30, 20} : Rgb8{225, 190, 150};
          }));
  // Bump mapping with the cover picture: rings in relief over the cover.
  std::filesystem::copy_file(test::BuildFolder() + "book_0.jpg", MainPictureFile(folder_, 1));
  AddItem(6, -1.0f, -1.4f, 0.95f, 0.95f, MakePicture(64, 64, [](int x, int y) {
            const int r = static_cast<int>(std::hypot(x - 31.5, y - 31.5));
            const std::uint8_t v = r / 6 % 2 == 0 ? 250 : 10;
            return Rgb8{v, v, v};
          }));
  program_.View.Spin = 200;
  program_.View.Pitch = 10;
  program_.View.Zoom = 1.1;
  // The light to the side, where the relief shows most.
  host_.Now = 1047;
  EXPECT_TRUE(MatchesReference(Render(), "box_items", kTolerance));
}

}  // namespace
}  // namespace qe
