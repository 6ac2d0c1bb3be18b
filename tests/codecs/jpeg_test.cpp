/*
 * Tests JPEG reading: decoding at a reduced size, CMYK print pictures in three storage forms, the
 * header scan that reports the Adobe segment and the EXIF orientation, turning pictures by that
 * orientation, and ignoring damaged EXIF blocks. Pictures come from WriteJpeg or from the fixture
 * builders, are written to a temporary folder, and are read back through ReadJpeg and, where both
 * apply, through ReadPicture too. Colours are compared within small tolerances because JPEG
 * compression is lossy.
 */
#include "codecs/jpeg.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "codecs/jpeg_fixtures.h"
#include "codecs/jpeg_markers.h"
#include "codecs/picture_file.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::CmykStorage;
using test::ExifSegment;
using test::InsertAfterStart;
using test::kOrientationTag;
using test::kTiffLong;
using test::kTiffShort;
using test::TempDir;
using test::TiffBlock;
using test::TiffEntry;

using Rgb = std::array<int, 3>;

// Reads pixel (x, y) as the three bytes at 3 * x in its row.
Rgb At(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

void ExpectColour(const Bitmap& b, int x, int y, Rgb expected, int tolerance) {
  const Rgb actual = At(b, x, y);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(actual[k], expected[k], tolerance) << "at " << x << "," << y << " component " << k;
  }
}

std::string Bytes(const std::vector<std::uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

JpegMarkers Scan(const std::string& bytes) {
  // A buffer of exactly this size, so a read past its end is one a sanitizer sees.
  const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
  return ScanJpegMarkers(exact.data(), exact.size());
}

// Print patches side by side, 16 x 16 each (two JPEG blocks), with the colour a screen shows.
struct Patch {
  const char* name;
  std::array<std::uint8_t, 4> inks;  // C, M, Y, K
  Rgb shown;
};
// Shown colours follow 255 * (1 - C) * (1 - K) for red and likewise for the others: half cyan on
// half black gives 255 * 127/255 * 127/255, about 63, for red and 127 for green and blue.
const Patch kPatches[] = {
    {"paper", {0, 0, 0, 0}, {255, 255, 255}},
    {"red", {0, 255, 255, 0}, {255, 0, 0}},
    {"cyan", {255, 0, 0, 0}, {0, 255, 255}},
    {"black", {0, 0, 0, 255}, {0, 0, 0}},
    {"half cyan on half black", {128, 0, 0, 128}, {63, 127, 127}},
};
constexpr int kPatchSide = 16;
constexpr int kPatchCount = static_cast<int>(std::size(kPatches));

// Each of the 16 rows holds the five patches of 16 pixels in turn, giving 80 x 16 pixels of four
// inks, 5120 bytes, as EncodeCmykJpeg expects.
std::vector<std::uint8_t> PatchInks() {
  std::vector<std::uint8_t> inks;
  for (int y = 0; y < kPatchSide; ++y) {
    for (const Patch& patch : kPatches) {
      for (int x = 0; x < kPatchSide; ++x)
        inks.insert(inks.end(), patch.inks.begin(), patch.inks.end());
    }
  }
  return inks;
}

TEST(JpegReduced, DecodesNoLargerThanNeededAndNeverBelowTheAskedSide) {
  TempDir dir;
  // Left half red, right half blue.
  const auto halves = [](int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) b.Row(y)[3 * x + (x < width / 2 ? 0 : 2)] = 240;
    }
    return b;
  };
  // In the first case a half would give 1200 x 900, under 1024 on the short side, so 5/8 and 1500
  // x 1125 are expected; in the second the short side reaches 1024 exactly at a half.
  const struct {
    int width, height, atLeast;
    int outWidth, outHeight;
  } cases[] = {
      {2400, 1800, 1024, 1500, 1125},  // 5/8: a half would leave 900 rows
      {4096, 2048, 1024, 2048, 1024},  // the short side decides
      {800, 600, 1024, 800, 600},      // already small enough: as stored
      {2400, 1800, 0, 2400, 1800},     // no reduction asked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const std::string path = dir.Folder() + "p.jpg";
    WriteJpeg(path, halves(c.width, c.height));
    const Bitmap b = ReadJpegReduced(path, c.atLeast);
    EXPECT_EQ(b.Width, c.outWidth);
    EXPECT_EQ(b.Height, c.outHeight);
    // Samples at a quarter and three quarters of the width, well inside each half, so the blur at
    // the colour boundary does not count.
    ExpectColour(b, b.Width / 4, b.Height / 2, {240, 0, 0}, 8);
    ExpectColour(b, 3 * b.Width / 4, b.Height / 2, {0, 0, 240}, 8);
  }
}

TEST(JpegCmyk, PrintPicturesShowTheirColoursHoweverTheInksAreStored) {
  TempDir dir;
  const struct {
    const char* name;
    CmykStorage storage;
  } kinds[] = {
      {"plain CMYK", CmykStorage::Plain},
      {"Adobe inverted CMYK", CmykStorage::AdobeCmyk},
      {"Adobe YCCK", CmykStorage::AdobeYcck},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::string path = dir.Folder() + "print.jpg";
    test::WriteFile(path, test::EncodeCmykJpeg(kPatchSide * kPatchCount, kPatchSide, PatchInks(),
                                               kind.storage));
    // Both readers must give the same size and colours for every storage form.
    for (const Bitmap& picture : {ReadJpeg(path), ReadPicture(path)}) {
      ASSERT_EQ(picture.Width, kPatchSide * kPatchCount);
      ASSERT_EQ(picture.Height, kPatchSide);
      ASSERT_EQ(picture.Pixels.size(), static_cast<std::size_t>(picture.Width) * kPatchSide * 3);
      for (int i = 0; i < kPatchCount; ++i) {
        SCOPED_TRACE(kPatches[i].name);
        // The centre of patch i is pixel (16 * i + 8, 8), eight pixels from either neighbouring
        // patch.
        ExpectColour(picture, i * kPatchSide + kPatchSide / 2, kPatchSide / 2, kPatches[i].shown,
                     3);
      }
    }
  }
}

TEST(JpegMarkers, TheAdobeSegmentIsWhatMarksInvertedInks) {
  // An 8 x 8 picture without ink is a single JPEG block, so only the storage form differs between
  // the three files.
  const std::vector<std::uint8_t> inks(8 * 8 * 4, 0);
  EXPECT_FALSE(Scan(test::EncodeCmykJpeg(8, 8, inks, CmykStorage::Plain)).AdobeMarker);
  EXPECT_TRUE(Scan(test::EncodeCmykJpeg(8, 8, inks, CmykStorage::AdobeCmyk)).AdobeMarker);
  EXPECT_TRUE(Scan(test::EncodeCmykJpeg(8, 8, inks, CmykStorage::AdobeYcck)).AdobeMarker);

  // The decoder takes an APP14 segment as Adobe's only with its full twelve bytes.
  const std::string start = "\xFF\xD8";
  const std::string full = test::Segment(0xEE, std::string("Adobe\x00\x64\0\0\0\0\0", 12));
  // The same payload without its last byte.
  const std::string shortOne = test::Segment(0xEE, std::string("Adobe\x00\x64\0\0\0\0", 11));
  // A start of scan with length 2 and no payload, enough to end the header.
  const std::string scan = "\xFF\xDA\x00\x02";
  EXPECT_TRUE(Scan(start + full + scan).AdobeMarker);
  EXPECT_FALSE(Scan(start + shortOne + scan).AdobeMarker);
  // Nothing after the start of the scan belongs to the header.
  EXPECT_FALSE(Scan(start + scan + full).AdobeMarker);
}

// A stored picture of 32 x 16 in grey with two marked corners: red top left, green top right.
constexpr int kStoredWidth = 32, kStoredHeight = 16;
constexpr Rgb kGrey{128, 128, 128}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// Each marked corner is 8 x 8, a whole JPEG block, so its colour does not bleed into the grey
// around it.
std::string MarkedJpeg(const TempDir& dir) {
  Bitmap b(kStoredWidth, kStoredHeight);
  for (int y = 0; y < kStoredHeight; ++y) {
    for (int x = 0; x < kStoredWidth; ++x) {
      const bool top = y < 8;
      const Rgb& c = top && x < 8 ? kRed : top && x >= kStoredWidth - 8 ? kGreen : kGrey;
      for (int k = 0; k < 3; ++k) b.Row(y)[3 * x + k] = static_cast<std::uint8_t>(c[k]);
    }
  }
  const std::string path = dir.Folder() + "plain.jpg";
  WriteJpeg(path, b);
  return test::ReadFile(path);
}

enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Samples two pixels in from both edges, inside the 8 x 8 marked block wherever the turn has put
// it.
Rgb CornerColour(const Bitmap& b, Corner corner) {
  const int x = corner == TopLeft || corner == BottomLeft ? 2 : b.Width - 3;
  const int y = corner == TopLeft || corner == TopRight ? 2 : b.Height - 3;
  return At(b, x, y);
}

void ExpectCorners(const Bitmap& b, Corner red, Corner green) {
  for (const Corner corner : {TopLeft, TopRight, BottomLeft, BottomRight}) {
    const Rgb expected = corner == red ? kRed : corner == green ? kGreen : kGrey;
    const Rgb actual = CornerColour(b, corner);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 4) << "corner " << corner;
  }
}

// Orientations 5 to 8 swap the axes, so the 32 x 16 stored picture is read as 16 x 32.
TEST(JpegExif, EveryOrientationIsShownAsViewersShowIt) {
  TempDir dir;
  const std::string plain = MarkedJpeg(dir);
  const struct {
    int orientation;
    Corner red, green;  // where the stored top-left and top-right corners appear
  } cases[] = {
      {1, TopLeft, TopRight},       {2, TopRight, TopLeft},   {3, BottomRight, BottomLeft},
      {4, BottomLeft, BottomRight}, {5, TopLeft, BottomLeft}, {6, TopRight, BottomRight},
      {7, BottomRight, TopRight},   {8, BottomLeft, TopLeft},
  };
  // A non-EXIF APP1 segment (XMP) may come first; the EXIF one is still found.
  const std::string xmp =
      test::Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41));
  for (const bool bigEndian : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE("orientation " + std::to_string(c.orientation) + (bigEndian ? " MM" : " II"));
      const std::string exif = ExifSegment(TiffBlock(
          bigEndian, {{0x010F, 2, 4, 0x00636261},  // Make "abc", before the orientation
                      {kOrientationTag, kTiffShort, 1, static_cast<std::uint32_t>(c.orientation)},
                      {0x0128, kTiffShort, 1, 2}}));
      const std::string path = dir.Folder() + "turned.jpg";
      // Big-endian cases put an XMP APP1 segment ahead of the EXIF one, so the scan must look past
      // an APP1 that is not EXIF.
      test::WriteFile(path, InsertAfterStart(plain, bigEndian ? xmp + exif : exif));
      for (const Bitmap& picture : {ReadJpeg(path), ReadPicture(path)}) {
        const bool sideways = c.orientation >= 5;
        EXPECT_EQ(picture.Width, sideways ? kStoredHeight : kStoredWidth);
        EXPECT_EQ(picture.Height, sideways ? kStoredWidth : kStoredHeight);
        ExpectCorners(picture, c.red, c.green);
      }
    }
  }
}

TEST(JpegExif, DamagedBlocksLeaveThePictureAsStored) {
  TempDir dir;
  const std::string plain = MarkedJpeg(dir);
  // Orientation 6 would turn the picture, so a case that still shows it as stored proves the
  // damaged block was ignored.
  const TiffEntry turn{kOrientationTag, kTiffShort, 1, 6};
  const std::string valid = TiffBlock(false, {turn});
  std::string countPastBlock = valid;
  // With the directory at offset 8, bytes 8 and 9 hold the entry count; 0xFFFF entries need far
  // more bytes than the block has.
  countPastBlock[8] = '\xFF';
  countPastBlock[9] = '\xFF';
  std::string unknownOrder = valid;
  // "IM" is neither "II" nor "MM".
  unknownOrder[1] = 'M';
  std::string wrongMagic = valid;
  // In little-endian order byte 2 is the low byte of the magic number, so this turns 42 into 43.
  wrongMagic[2] = 43;
  // The payload is only "Exif", shorter than the six bytes of the name with its two zeros.
  const std::string cutApp1 = test::Segment(0xE1, "Exif");

  const struct {
    const char* name;
    std::string segments;
  } cases[] = {
      {"block cut inside the entry", ExifSegment(valid.substr(0, 8 + 2 + 6))},
      {"block cut inside the header", ExifSegment(valid.substr(0, 6))},
      {"empty block", ExifSegment("")},
      {"segment shorter than its Exif name", cutApp1},
      {"directory offset past the block", ExifSegment(TiffBlock(false, {turn}, 5000))},
      {"directory offset that wraps", ExifSegment(TiffBlock(true, {turn}, 0xFFFFFFFF))},
      {"directory offset inside the header", ExifSegment(TiffBlock(false, {turn}, 4))},
      {"entry count past the block", ExifSegment(countPastBlock)},
      {"orientation with count 2",
       ExifSegment(TiffBlock(true, {{kOrientationTag, kTiffShort, 2, 6}}))},
      {"orientation with count 0",
       ExifSegment(TiffBlock(false, {{kOrientationTag, kTiffShort, 0, 6}}))},
      {"orientation as a LONG",
       ExifSegment(TiffBlock(false, {{kOrientationTag, kTiffLong, 1, 6}}))},
      {"orientation 0", ExifSegment(TiffBlock(false, {{kOrientationTag, kTiffShort, 1, 0}}))},
      {"orientation 9", ExifSegment(TiffBlock(true, {{kOrientationTag, kTiffShort, 1, 9}}))},
      {"unknown byte order", ExifSegment(unknownOrder)},
      {"wrong TIFF magic", ExifSegment(wrongMagic)},
      {"no orientation entry", ExifSegment(TiffBlock(false, {{0x0128, kTiffShort, 1, 6}}))},
      // Only the first EXIF segment counts, as in image viewers.
      {"damaged first segment", ExifSegment(valid.substr(0, 12)) + ExifSegment(valid)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Folder() + "damaged.jpg";
    test::WriteFile(path, InsertAfterStart(plain, c.segments));
    Bitmap picture;
    // No damage may throw; size and corners must stay as stored.
    ASSERT_NO_THROW(picture = ReadJpeg(path));
    EXPECT_EQ(picture.Width, kStoredWidth);
    EXPECT_EQ(picture.Height, kStoredHeight);
    ExpectCorners(picture, TopLeft, TopRight);
  }
}

TEST(JpegMarkers, ATruncatedHeaderIsNeverReadPastItsEnd) {
  const std::string segment = ExifSegment(TiffBlock(true, {{kOrientationTag, kTiffShort, 1, 8}}));
  // Two FF fill bytes follow the start-of-image marker, hence segmentEnd is 2 + 2 + the segment
  // size.
  const std::string header = "\xFF\xD8\xFF\xFF" + segment + "\xFF\xDA\x00\x02";  // fill bytes too
  const std::size_t segmentEnd = 4 + segment.size();
  // Every prefix, from empty to the whole header, is scanned.
  for (std::size_t n = 0; n <= header.size(); ++n) {
    // The orientation counts only once its whole segment is there.
    EXPECT_EQ(Scan(header.substr(0, n)).Orientation, n >= segmentEnd ? 8 : 1) << n << " bytes";
  }
  // A segment length that runs past the end of the data.
  std::string overlong = header;
  // Byte 7 is the low byte of the APP1 length; 0x7F makes it 127, running far past the 44 bytes of
  // the header.
  overlong[7] = '\x7F';
  EXPECT_EQ(Scan(overlong).Orientation, 1);
  // A length of 1 cannot even cover its own two bytes.
  EXPECT_EQ(Scan(Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x01})).Orientation, 1);  // length under 2
  // Empty data gives the default orientation 1.
  EXPECT_EQ(Scan("").Orientation, 1);
}

}  // namespace
}  // namespace qe
