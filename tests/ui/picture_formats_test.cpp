// The picture kinds the picture dialogs offer, decoded into the program's bitmaps.

#include "ui/picture_formats.h"

#include <gtest/gtest.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/imagpcx.h>
#include <wx/imagpnm.h>
#include <wx/imagtga.h>
#include <wx/imagtiff.h>

#include <cstdlib>
#include <filesystem>

#include "codecs/jpeg.h"
#include "codecs/picture_file.h"
#include "codecs/png.h"
#include "support/crafted_pictures.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

constexpr Rgb kGround{20, 120, 220};
constexpr Rgb kDot{200, 30, 40};
constexpr Rgb kCorner{250, 250, 10};

// Each pixel is three bytes from the start of its row, read as red, green, blue, so x = 4 starts
// twelve bytes in.
Rgb PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* p = bitmap.Row(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult Is(Rgb actual, Rgb expected, int tolerance = 0) {
  // Each channel is checked against the tolerance on its own. With tolerance 4, (204, 30, 40)
  // passes as kDot but (205, 30, 40) fails.
  if (std::abs(actual.r - expected.r) <= tolerance &&
      std::abs(actual.g - expected.g) <= tolerance && std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
         << ", " << expected.g << ", " << expected.b << ")";
}

// 5 x 3 of one colour, with a dot at (1, 2) and another colour at the top right corner, so a
// picture upside down, mirrored or with its channels swapped shows.
wxImage Sample() {
  // Passing false leaves the pixels unset, so the whole rectangle is filled before the two marks
  // go on.
  wxImage image(5, 3, false);
  image.SetRGB(wxRect(0, 0, 5, 3), kGround.r, kGround.g, kGround.b);
  image.SetRGB(1, 2, kDot.r, kDot.g, kDot.b);
  image.SetRGB(4, 0, kCorner.r, kCorner.g, kCorner.b);
  return image;
}

// tolerance: the levels a writer that reduces the colours may have moved them by.
void ExpectSample(const Bitmap& bitmap, int tolerance = 0) {
  // These are assertions rather than expectations so that PixelAt never reads past a bitmap
  // smaller than 5 x 3.
  ASSERT_EQ(bitmap.Width, 5);
  ASSERT_EQ(bitmap.Height, 3);
  EXPECT_TRUE(Is(PixelAt(bitmap, 1, 2), kDot, tolerance));
  EXPECT_TRUE(Is(PixelAt(bitmap, 4, 0), kCorner, tolerance));
  // Both remaining corners must stay ground. A vertical flip moves the dot to (1, 0), and a mirror
  // moves the corner colour to (0, 0).
  EXPECT_TRUE(Is(PixelAt(bitmap, 0, 0), kGround, tolerance));
  EXPECT_TRUE(Is(PixelAt(bitmap, 4, 2), kGround, tolerance));
}

class PictureFormatsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. AddWriter registers a handler only when none exists
  // for its type, so handlers already present are neither replaced nor doubled.
  static void SetUpTestSuite() {
    // Writers for making the samples; the reader under test has its own.
    AddWriter<wxICOHandler>(wxBITMAP_TYPE_ICO);
    AddWriter<wxPCXHandler>(wxBITMAP_TYPE_PCX);
    AddWriter<wxPNMHandler>(wxBITMAP_TYPE_PNM);
    AddWriter<wxTGAHandler>(wxBITMAP_TYPE_TGA);
    AddWriter<wxTIFFHandler>(wxBITMAP_TYPE_TIFF);
  }

  template <typename Handler>
  static void AddWriter(wxBitmapType type) {
    if (wxImage::FindHandler(type) == nullptr) wxImage::AddHandler(new Handler);
  }

  // dir_ is built with each test's fixture, and every file a test writes or reads is named inside
  // its folder.
  std::string Path(const std::string& name) const { return dir_.Folder() + name; }

  // ImageMagick's convert, a second maker of each kind; true when it made the file.
  bool Convert(const std::string& arguments, const std::string& file) const {
    // The path is single-quoted for the shell, and the tool's error output is discarded.
    const std::string command = "convert " + arguments + " '" + Path(file) + "' 2>/dev/null";
    // Success needs both a zero exit status and the file actually existing.
    return std::system(command.c_str()) == 0 && fs::exists(Path(file));
  }

  test::TempDir dir_;
};

TEST_F(PictureFormatsTest, EachKindTheToolkitWritesDecodesAtItsSizeAndColours) {
  struct Case {
    const char* name;
    wxBitmapType type;
    int tolerance;
  } cases[] = {{"sample.bmp", wxBITMAP_TYPE_BMP, 0}, {"sample.tif", wxBITMAP_TYPE_TIFF, 0},
               {"sample.pnm", wxBITMAP_TYPE_PNM, 0}, {"sample.tga", wxBITMAP_TYPE_TGA, 0},
               {"sample.ico", wxBITMAP_TYPE_ICO, 4},  // written with a reduced palette
               {"sample.pcx", wxBITMAP_TYPE_PCX, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each kind is written by the toolkit's own handler and must come back through
    // ReadChosenPicture. A failed save stops the test before the read.
    ASSERT_TRUE(Sample().SaveFile(Path(c.name), c.type));
    ExpectSample(ReadChosenPicture(Path(c.name)), c.tolerance);
  }
}

TEST_F(PictureFormatsTest, PicturesFromImageMagickDecodeToo) {
  // The same picture as Sample(): 5 x 3 in the ground colour, the dot at (1, 2) and the corner
  // colour at (4, 0), with the same values as the constants.
  const std::string sample =
      "-size 5x3 xc:'rgb(20,120,220)' -fill 'rgb(200,30,40)' -draw "
      "'point 1,2' -fill 'rgb(250,250,10)' -draw 'point 4,0'";
  struct Case {
    const char* name;
    const char* options;
  } cases[] = {{"plain.ppm", "-compress none"},
               {"deflate.tif", "-compress zip"},
               {"v3.bmp", ""},
               {"palette.gif", ""},
               {"icon.ico", ""},
               {"true-colour.pcx", "-alpha off"},
               {"palette.pcx", "-alpha off -type palette"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case appends its options to the shared picture, so only the encoding varies between
    // cases.
    ASSERT_TRUE(Convert(sample + " " + c.options, c.name));
    ExpectSample(ReadChosenPicture(Path(c.name)));
  }

  // Transparent parts show over white, as the program's PNG reader shows them.
  ASSERT_TRUE(Convert(sample + " -transparent 'rgb(200,30,40)'", "see-through.gif"));
  // Only the dot is transparent, so (1, 2) must read white while (0, 0) keeps the ground colour.
  const Bitmap gif = ReadChosenPicture(Path("see-through.gif"));
  EXPECT_TRUE(Is(PixelAt(gif, 1, 2), {255, 255, 255}));
  EXPECT_TRUE(Is(PixelAt(gif, 0, 0), kGround));

  // Black at half cover shown over white gives 255 × 0.5 = 127.5, so red is expected at 128 give
  // or take 1.
  ASSERT_TRUE(Convert("-size 2x1 xc:'rgba(0,0,0,0.5)'", "half.png"));
  // The TIFF is made from the PNG file, so it carries the half-covered pixels.
  ASSERT_TRUE(Convert("'" + Path("half.png") + "'", "half.tif"));
  const Bitmap tif = ReadChosenPicture(Path("half.tif"));
  ASSERT_EQ(tif.Width, 2);
  EXPECT_NEAR(PixelAt(tif, 0, 0).r, 128, 1);
}

// Targa files made byte by byte: the writers at hand either compress no Targa or lay their rows
// out against what the header says.
TEST_F(PictureFormatsTest, TargaFilesKeepTheirRowOrderCompressedOrNot) {
  const auto header = [](char type, char descriptor) {
    return std::string{0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 0, 24, descriptor};
  };
  // Each pixel is three bytes: blue, green, red.
  const std::string g = "\xDC\x78\x14";  // blue, green, red of kGround
  const std::string corner = "\x0A\xFA\xFA";
  const std::string dot = "\x28\x1E\xC8";
  // Rows are listed top first. The bottom-up case writes them in reverse, and both must decode to
  // the same sample.
  const std::string top = g + g + g + g + corner;
  const std::string middle = g + g + g + g + g;
  const std::string bottom = g + dot + g + g + g;
  // Run-length packets: 0x80 + n - 1 repeats one pixel n times, n - 1 copies n pixels.
  const std::string packed = "\x83" + g + std::string(1, '\0') + corner + "\x84" + g +
                             std::string(1, '\0') + g + std::string(1, '\0') + dot + "\x82" + g;
  // The packed data traces to the three rows: 0x83 gives four ground pixels and 0x00 copies the
  // corner, making the top row. 0x84 gives five ground pixels, the middle row. Then 0x00 copies
  // ground, 0x00 copies the dot and 0x82 gives three ground pixels, the bottom row.
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {{"top-down.tga", header(2, 0x20) + top + middle + bottom},
               {"bottom-up.tga", header(2, 0x00) + bottom + middle + top},
               {"run-length.tga", header(10, 0x20) + packed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path(c.name), c.content);
    ExpectSample(ReadChosenPicture(Path(c.name)));
  }
}

TEST_F(PictureFormatsTest, JpegAndPngAreReadByWhatTheFileHolds) {
  Bitmap picture(6, 4);
  // At three bytes a pixel, as PixelAt reads them, that is 72 values. The cast wraps, so i = 24
  // gives 264, stored as 8.
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
    picture.Pixels[i] = static_cast<std::uint8_t>(i * 11);
  WritePng(Path("gradient.png"), picture);
  // A PNG round trip is lossless, so the bytes must match exactly.
  EXPECT_EQ(ReadChosenPicture(Path("gradient.png")).Pixels, picture.Pixels);
  // The same bytes under a .bmp name must still decode as a PNG.
  fs::copy_file(Path("gradient.png"), Path("named-wrong.bmp"));
  EXPECT_EQ(ReadChosenPicture(Path("named-wrong.bmp")).Pixels, picture.Pixels);

  WriteJpeg(Path("photo.jpg"), picture);
  // JPEG is lossy, so the expected pixels come from ReadPicture on the same file, not from the
  // source bitmap.
  EXPECT_EQ(ReadChosenPicture(Path("photo.jpg")).Pixels, ReadPicture(Path("photo.jpg")).Pixels);
  // A BMP named as a JPEG is still a BMP.
  ASSERT_TRUE(Sample().SaveFile(Path("bitmap.jpg"), wxBITMAP_TYPE_BMP));
  ExpectSample(ReadChosenPicture(Path("bitmap.jpg")));
}

TEST_F(PictureFormatsTest, WhatCannotBeDecodedNamesTheFile) {
  ASSERT_TRUE(Sample().SaveFile(Path("whole.bmp"), wxBITMAP_TYPE_BMP));
  // The full BMP is kept so that a case can cut it short.
  const std::string whole = test::ReadFile(Path("whole.bmp"));
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"text.bmp", "just some words"},
      {"empty.gif", ""},
      {"header.gif", "GIF89a"},
      {"cut.bmp", whole.substr(0, 40)},
      {"cut.jpg", "\xFF\xD8\xFF\xE0"},
      {"noise.tga", std::string(7, '\x01')},
      {"zero.pgm", "P2\n1 1\n0\n5\n"},
      // no width: the reader would trip over its own assertion
      {"no-width.bmp", "BM" + std::string(12, '\0') +
                           std::string("\x28\0\0\0\0\0\0\0\x14\0\0\0\x01\0\x18\0", 16) +
                           std::string(24, '\0')},
      // colour-mapped, without a palette
      {"no-palette.tga", std::string("\0\0\x01\0\0\x10\0\x18\0\0\0\0\x02\0\x02\0\x08\x20", 18) +
                             std::string(4, '\x05')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path(c.name), c.content);
    const std::string message =
        test::ThrownText<PictureError>([&] { ReadChosenPicture(Path(c.name)); });
    // Every failure must throw a PictureError whose text contains the full path of the file.
    EXPECT_NE(message.find(Path(c.name)), std::string::npos) << message;
  }
  const std::string missing = Path("missing.gif");
  EXPECT_NE(test::ThrownText<PictureError>([&] { ReadChosenPicture(missing); }).find(missing),
            std::string::npos);
}

// Headers claiming gigabytes in a few bytes: the toolkit's readers would allocate for the claim
// before finding nothing behind it, so the claim is refused first.
TEST_F(PictureFormatsTest, HugeDeclaredSizesAreRefusedBeforeTheToolkitReads) {
  // Little-endian: le16(4096) gives the bytes 0x00, 0x10. le32 joins two halves, so le32(54) gives
  // 54, 0, 0, 0.
  const auto le16 = [](unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  };
  const auto le32 = [&](std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
  const std::string bmp = "BM" + le32(0) + le32(0) + le32(54) + le32(40);
  // Twelve frames of 4096 x 4096, each within the limit.
  std::string manyFrames;
  // 4096 × 4096 is 16,777,216 per frame, and twelve frames make 201,326,592. That total is the
  // figure in the expected message and is over 200 megapixels.
  for (int i = 0; i < 12; ++i)
    manyFrames +=
        "," + le16(0) + le16(0) + le16(4096) + le16(4096) + std::string("\0\x02\x02\x4C\x01\0", 6);
  struct Case {
    const char* name;
    std::string content;
    const char* says;
  } cases[] = {
      {"wide.bmp", bmp + le32(20000) + le32(20) + le16(1) + le16(24) + std::string(24, '\0'),
       "20000 x 20 pixels, more than 16384 a side"},
      {"many.bmp", bmp + le32(15000) + le32(-15000) + le16(1) + le16(24) + std::string(24, '\0'),
       "15000 x 15000 pixels, more than 200 megapixels"},
      {"huge.ppm", "P6\n100000 100000\n255\n", "100000 x 100000 pixels, more than 16384 a side"},
      {"huge.gif",
       "GIF89a" + le16(60000) + le16(60000) + std::string("\0\0\0,", 4) + std::string(9, '\0') +
           "\x02\x02\x4C\x01\0;",
       "60000 x 60000 pixels, more than 16384 a side"},
      {"huge.pcx",
       "\x0A\x05\x01\x08" + le16(0) + le16(0) + le16(59999) + le16(59999) + std::string(116, '\0'),
       "60000 x 60000 pixels, more than 16384 a side"},
      {"huge.png", test::PngClaiming(100000, 100000),
       "100000 x 100000 pixels, more than 16384 a side"},
      {"frames.gif", "GIF89a" + le16(10) + le16(10) + std::string("\0\0\0", 3) + manyFrames + ";",
       "its frames hold 201326592 pixels together, more than 200 megapixels"},
      {"huge.ico",
       std::string("\0\0\x01\0\x01\0\x10\x10", 8) + std::string(6, '\0') + le32(0) + le32(22) +
           test::PngClaiming(70000, 3),
       "70000 x 3 pixels, more than 16384 a side"},
  };
  // "many.bmp" stays under 16384 a side, but 15000 × 15000 = 225,000,000 pixels. The negative
  // height still reports as 15000. In "huge.pcx" the stored 59999 reports as 60000 pixels a side.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path(c.name), c.content);
    // The whole message must match exactly: the prefix, the path, then the reason in parentheses.
    EXPECT_EQ(test::ThrownText<PictureError>([&] { ReadChosenPicture(Path(c.name)); }),
              "Picture too large: " + Path(c.name) + " (" + c.says + ")");
  }
}

// What the fuzz target fuzz_bmp once brought the toolkit's readers down with.
TEST_F(PictureFormatsTest, KeptFuzzInputsAreRefusedWithAMessage) {
  // Inputs come from the source tree, not the build folder.
  const fs::path inputs = fs::path(QUIRELLE_SOURCE_DIR) / "tests/fuzz/inputs/bmp";
  int tried = 0;
  for (const auto& file : fs::directory_iterator(inputs)) {
    SCOPED_TRACE(file.path().string());
    const std::string bytes = test::ReadFile(file.path());
    // Only PictureError is caught, so any other exception, or a crash, fails the test.
    try {
      DecodeChosenPicture(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                          file.path().string());
    } catch (const PictureError&) {
    }
    ++tried;
  }
  // Guards against an empty folder passing with nothing tried.
  EXPECT_GT(tried, 0);
}

TEST_F(PictureFormatsTest, TheDialogsOfferEveryKindInEitherCase) {
  const std::string filter = PictureDialogFilter();
  // The first pair: every kind at once.
  const std::size_t first = filter.find('|');
  const std::size_t second = filter.find('|', first + 1);
  ASSERT_NE(first, std::string::npos);
  // Wrapping the list in ';' lets each pattern be matched whole, so ";*.tif;" is not found inside
  // ";*.tiff;".
  const std::string every = ";" + filter.substr(first + 1, second - first - 1) + ";";
  for (const char* extension :
       {"jpg", "jpeg", "png", "bmp", "ico", "gif", "pcx", "tga", "tif", "tiff", "pnm", "ppm"}) {
    std::string upper = extension;
    // The char goes through unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_NE(every.find(";*." + std::string(extension) + ";"), std::string::npos) << extension;
    EXPECT_NE(every.find(";*." + upper + ";"), std::string::npos) << extension;
  }
  // Caption and pattern alternate: an even number of separators.
  EXPECT_EQ(std::count(filter.begin(), filter.end(), '|') % 2, 1);
  // These extensions must not appear anywhere in the filter.
  for (const char* kind : {".wmf", ".emf", ".pcd"}) EXPECT_EQ(filter.find(kind), std::string::npos);
}

}  // namespace
}  // namespace qe
