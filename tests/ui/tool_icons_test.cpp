// The tool buttons' pictures: each draws cleanly at the tool bar's size and at twice it, and no two
// look alike. The contact sheet left in the build folder shows them over a light and a dark
// background. And the program's own icon, which the main window carries.

#include "ui/tool_icons.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codecs/png.h"
#include "ui/program_icon.h"

namespace qe {
namespace {

constexpr int kSide = 32;

wxImage Draw(int index, int side) {
  return ToolIcon(index).GetBitmap(wxSize(side, side)).ConvertToImage();
}

// The share of pixels that are at least half covered.
double CoveredShare(const wxImage& image) {
  int covered = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) covered += image.GetAlpha(x, y) >= 128 ? 1 : 0;
  }
  return static_cast<double>(covered) / (image.GetWidth() * image.GetHeight());
}

// The most covered pixel of the border band `width` pixels deep.
int MostCoveredOnBorder(const wxImage& image, int width) {
  int most = 0;
  const int side = image.GetWidth();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool border = x < width || y < width || x >= side - width || y >= side - width;
      if (border) most = std::max<int>(most, image.GetAlpha(x, y));
    }
  }
  return most;
}

// One channel of the picture laid over a flat background.
std::uint8_t Over(const wxImage& image, int x, int y, int channel, int background) {
  const int value = channel == 0   ? image.GetRed(x, y)
                    : channel == 1 ? image.GetGreen(x, y)
                                   : image.GetBlue(x, y);
  const int alpha = image.GetAlpha(x, y);
  return static_cast<std::uint8_t>((value * alpha + background * (255 - alpha) + 127) / 255);
}

// Pixels that differ clearly between two pictures laid over the same grey.
int DifferentPixels(const wxImage& a, const wxImage& b) {
  int different = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(Over(a, x, y, c, 128) - Over(b, x, y, c, 128)) > 48) {
          ++different;
          break;
        }
      }
    }
  }
  return different;
}

// Every picture at 1x and 2x, over a light and over a dark background, one band each.
Bitmap ContactSheet() {
  constexpr int kCell = 76;
  constexpr int kBackgrounds[] = {0xf6, 0x30};
  Bitmap sheet(kToolIconCount * kCell, 4 * kCell);
  for (int band = 0; band < 4; ++band) {
    const int background = kBackgrounds[band / 2];
    const int side = kSide * (1 + band % 2);
    for (int y = band * kCell; y < (band + 1) * kCell; ++y) {
      std::fill_n(sheet.Row(y), sheet.Width * 3, static_cast<std::uint8_t>(background));
    }
    for (int i = 0; i < kToolIconCount; ++i) {
      const wxImage image = Draw(i, side);
      const int left = i * kCell + (kCell - side) / 2;
      const int top = band * kCell + (kCell - side) / 2;
      for (int y = 0; y < side; ++y) {
        std::uint8_t* row = sheet.Row(top + y) + left * 3;
        for (int x = 0; x < side; ++x) {
          for (int c = 0; c < 3; ++c) row[x * 3 + c] = Over(image, x, y, c, background);
        }
      }
    }
  }
  return sheet;
}

TEST(ToolIconsTest, EveryPictureDrawsAtOneAndTwoTimesInsideAClearBorder) {
  EXPECT_FALSE(ToolIcon(-1).IsOk());
  EXPECT_FALSE(ToolIcon(kToolIconCount).IsOk());
  for (int i = 0; i < kToolIconCount; ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    const wxBitmapBundle icon = ToolIcon(i);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetDefaultSize(), wxSize(kSide, kSide));
    for (const int scale : {1, 2}) {
      SCOPED_TRACE("at " + std::to_string(scale) + "x");
      const int side = kSide * scale;
      const wxImage image = Draw(i, side);
      ASSERT_TRUE(image.IsOk());
      ASSERT_EQ(image.GetSize(), wxSize(side, side));
      ASSERT_TRUE(image.HasAlpha());
      // Nothing reaches the edge, where the button would cut it off.
      EXPECT_EQ(MostCoveredOnBorder(image, scale), 0);
      // A picture that failed to parse draws nothing; one that lost its shapes' outlines or
      // fills draws far less; a square filled to the edge would hide the button.
      const double covered = CoveredShare(image);
      EXPECT_GT(covered, 0.2);
      EXPECT_LT(covered, 0.75);
    }
  }
}

TEST(ToolIconsTest, NoTwoPicturesLookAlike) {
  std::vector<wxImage> drawn;
  for (int i = 0; i < kToolIconCount; ++i) drawn.push_back(Draw(i, kSide));
  for (int a = 0; a < kToolIconCount; ++a) {
    for (int b = a + 1; b < kToolIconCount; ++b) {
      // The preset views share their box: they must differ in more than the numeral's few
      // dozen pixels.
      EXPECT_GT(DifferentPixels(drawn[a], drawn[b]), 64) << "pictures " << a << " and " << b;
    }
  }
  WritePng(QUIRELLE_BUILD_DIR "/tests/tool_icons.png", ContactSheet());
}

TEST(ProgramIconTest, EverySizeDecodesAsTheInstalledIconDrawsIt) {
  const wxIconBundle icons = ProgramIcons();
  ASSERT_EQ(static_cast<int>(icons.GetIconCount()), kProgramIconCount);
  for (const int side : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(std::to_string(side) + " pixels");
    const wxIcon icon = icons.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // A round table under a book: the corners clear, the middle covered.
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(side - 1, side - 1), 0);
    EXPECT_EQ(image.GetAlpha(side / 2, side / 2), 255);
    const double covered = CoveredShare(image);
    EXPECT_GT(covered, 0.3);
    EXPECT_LT(covered, 0.9);
  }
}

}  // namespace
}  // namespace qe
