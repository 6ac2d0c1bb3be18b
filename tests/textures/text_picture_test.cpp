// Text items drawn into their pictures: the size rules, the line layout and the font.

#include "textures/text_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/reference_picture.h"

namespace qe {
namespace {

// The box around every pixel that is not the ground colour; empty when there is none.
struct Ink {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;  // inclusive
  bool Empty() const { return Right < Left; }
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

bool IsInk(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  const std::uint8_t* ground = b.Pixels.data();  // the top left corner is never drawn on here
  return std::abs(p[0] - ground[0]) > 64 || std::abs(p[1] - ground[1]) > 64 ||
         std::abs(p[2] - ground[2]) > 64;
}

Ink InkIn(const Bitmap& b, int top = 0, int bottom = -1) {
  if (bottom < 0) bottom = b.Height - 1;
  Ink ink{b.Width, b.Height, -1, -1};
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < b.Width; ++x)
      if (IsInk(b, x, y)) {
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y);
        ink.Bottom = std::max(ink.Bottom, y);
      }
  if (ink.Right < 0) return {};
  return ink;
}

// The first rows of ink after each gap of empty rows, from the top.
std::vector<int> InkRowStarts(const Bitmap& b) {
  std::vector<int> starts;
  bool before = false;
  for (int y = 0; y < b.Height; ++y) {
    const bool any = !InkIn(b, y, y).Empty();
    if (any && !before) starts.push_back(y);
    before = any;
  }
  return starts;
}

int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

TEST(TextPictureTest, WithoutTextThePictureIsTheSmallestOneInTheGroundColour) {
  struct Case {
    std::vector<std::string> lines;
    TColor colour;
    std::uint8_t ground;
  } cases[] = {{{}, 0xFFFFFF, 0},
               {{"", "", ""}, 0x00FF00, 0},
               {std::vector<std::string>(11), 0x000000, 255}};
  for (const Case& c : cases) {
    TextFont font;
    font.Color = c.colour;
    const Bitmap picture = RenderTextPicture(c.lines, font);
    EXPECT_EQ(picture.Width, 16);
    EXPECT_EQ(picture.Height, 16);
    EXPECT_TRUE(std::all_of(picture.Pixels.begin(), picture.Pixels.end(),
                            [&](std::uint8_t v) { return v == c.ground; }))
        << std::hex << c.colour;
  }
}

TEST(TextPictureTest, LinesStandOneLineHeightApartWithEmptyLinesKeptBetween) {
  const TextFont font;
  const std::vector<int> two = InkRowStarts(RenderTextPicture({"H", "H"}, font));
  ASSERT_EQ(two.size(), 2u);
  const int lineHeight = two[1] - two[0];
  EXPECT_GT(lineHeight, 35);  // 26 points are 35 pixels of character height

  const Bitmap sparse = RenderTextPicture({"H", "", "", "", "", "H"}, font);
  const std::vector<int> starts = InkRowStarts(sparse);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1] - starts[0], 5 * lineHeight);
  EXPECT_EQ(sparse.Height, PowerOfTwoAtLeast(6 * lineHeight));
  // Lines after the last one with text take no room.
  const Bitmap trailing = RenderTextPicture({"H", "", "", "", "", "H", "", "", ""}, font);
  EXPECT_EQ(trailing.Height, sparse.Height);
}

TEST(TextPictureTest, ALineIsCentredAndThePictureJustHoldsIt) {
  const Bitmap picture = RenderTextPicture({"Centre"}, TextFont{});
  const Ink ink = InkIn(picture);
  ASSERT_FALSE(ink.Empty());
  EXPECT_EQ(picture.Width, PowerOfTwoAtLeast(ink.Width()));
  EXPECT_NEAR(ink.Left, picture.Width - 1 - ink.Right, 3);
  // The widest line decides the width; the others are centred in it.
  const Bitmap two = RenderTextPicture({"i", "Centre and more"}, TextFont{});
  const Ink top = InkIn(two, 0, InkRowStarts(two)[1] - 1);
  EXPECT_NEAR(top.Left + top.Right, two.Width - 1, 3);
}

TEST(TextPictureTest, ALineWiderThanTheLargestPictureStartsAtItsLeftEdgeAndIsCut) {
  const std::string wide(80, 'W');
  const Bitmap picture = RenderTextPicture({wide, "short"}, TextFont{});
  EXPECT_EQ(picture.Width, 1024);
  const std::vector<int> starts = InkRowStarts(picture);
  ASSERT_EQ(starts.size(), 2u);
  const Ink first = InkIn(picture, 0, starts[1] - 1);
  EXPECT_LT(first.Left, 4);
  EXPECT_EQ(first.Right, 1023);
  // Eleven lines at a size that makes them higher than 1024 pixels are cut at the bottom.
  TextFont large;
  large.Size = 80;
  EXPECT_EQ(RenderTextPicture(std::vector<std::string>(11, "x"), large).Height, 1024);
}

TEST(TextPictureTest, TheSizeIsInPointsAtNinetySixDotsPerInch) {
  // Capital letters of Liberation Sans stand 1409/2048 of the character height.
  for (const int points : {26, 52}) {
    TextFont font;
    font.Size = points;
    const Ink ink = InkIn(RenderTextPicture({"H"}, font));
    EXPECT_NEAR(ink.Height(), 1409.0 / 2048 * points * 96 / 72, 1.5) << points;
  }
}

TEST(TextPictureTest, EachStyleBitChangesTheLettersItNames) {
  const std::string text = "STALE";  // nothing below the line but an underline
  TextFont plainFont;
  const Bitmap plain = RenderTextPicture({text}, plainFont);
  const Ink plainInk = InkIn(plain);
  for (const std::uint8_t style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    TextFont font;
    font.Style = style;
    const Bitmap styled = RenderTextPicture({text}, font);
    const Ink ink = InkIn(styled);
    EXPECT_NE(styled.Pixels, plain.Pixels) << int(style);
    if (style == fsBold) {
      EXPECT_GT(ink.Width(), plainInk.Width() + 2);
    }
    if (style == fsUnderline) {
      EXPECT_GT(ink.Bottom, plainInk.Bottom);
    }
    if (style == fsStrikeOut) {
      // A line through the letters, from the first to the last.
      int longest = 0;
      for (int y = plainInk.Top; y <= plainInk.Bottom; ++y) {
        int run = 0;
        for (int x = ink.Left; x <= ink.Right; ++x) {
          run = IsInk(styled, x, y) ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      }
      EXPECT_GT(longest, plainInk.Width() * 9 / 10);
    }
  }
}

TEST(TextPictureTest, TheFontColourIsAWindowsColourWithRedInTheLowByte) {
  TextFont font;
  font.Color = 0x0000FF;
  const Bitmap red = RenderTextPicture({"I"}, font);
  const Ink ink = InkIn(red);
  ASSERT_FALSE(ink.Empty());
  const std::uint8_t* p = red.Row((ink.Top + ink.Bottom) / 2) + 3 * ((ink.Left + ink.Right) / 2);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(red.Pixels[0], 0);  // on black

  font.Color = 0;
  const Bitmap black = RenderTextPicture({"I"}, font);
  const std::uint8_t* q = black.Row((ink.Top + ink.Bottom) / 2) + 3 * ((ink.Left + ink.Right) / 2);
  EXPECT_EQ(q[0], 0);
  EXPECT_EQ(black.Pixels[0], 255);  // on white
}

TEST(TextPictureTest, TextThatIsNotUtf8IsDrawnAsFarAsItGoes) {
  const Bitmap picture = RenderTextPicture({std::string("ab\xff\xfe"
                                                        "cd")},
                                           TextFont{});
  EXPECT_FALSE(InkIn(picture).Empty());
}

// Accents and Cyrillic in one of the fonts the program names, underlined, in two colours of
// line; antialiased edges.
TEST(TextPictureTest, ATextPictureMatchesItsReference) {
  TextFont font;
  font.Name = "Times New Roman";
  font.Size = 20;
  font.Style = fsItalic | fsUnderline;
  font.Color = 0x40C0FF;
  const Bitmap picture =
      RenderTextPicture({"Quirelle", "", "Élan, façade — naïve", "Привет, мир"}, font);
  EXPECT_EQ(picture.Width, 256);
  EXPECT_EQ(picture.Height, 128);
  // Another FreeType or HarfBuzz may place an edge a little differently.
  EXPECT_TRUE(test::MatchesReference(picture, "text_item", {48, 400}));
}

}  // namespace
}  // namespace qe
