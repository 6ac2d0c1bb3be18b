// The largest picture the program takes in, and headers that claim more than that.

#include "codecs/picture_limits.h"

#include <gtest/gtest.h>

#include "codecs/declared_size.h"
#include "codecs/picture_file.h"
#include "codecs/png.h"
#include "codecs/rgba_png.h"
#include "support/crafted_pictures.h"
#include "support/test_support.h"

namespace qe {
namespace {

TEST(PictureLimits, SidesAndPixelsUpToTheLimitPassAndBeyondAreRefusedByName) {
  // A side of 16384 passes and 16385 fails. The pixel limit lies between 16384 x 12207 =
  // 199,999,488 and 16384 x 12208 = 200,015,872, as 200,000,000 does, and 15000 x 15000 =
  // 225,000,000 fails on pixels alone. Sides of 2^40 must be refused by the side text even though
  // their product, 2^80, does not fit in 64 bits.
  struct Case {
    std::uint64_t width, height;
    const char* says;  // empty: within the limits
  } cases[] = {
      {16384, 12207, ""},  // 199.99 megapixels
      {16384, 1, ""},
      {1, 16384, ""},
      {16385, 1, "16385 x 1 pixels, more than 16384 a side"},
      {1, 16385, "1 x 16385 pixels, more than 16384 a side"},
      {16384, 12208, "16384 x 12208 pixels, more than 200 megapixels"},
      {15000, 15000, "more than 200 megapixels"},
      // Sides whose product overflows 64 bits are still refused.
      {std::uint64_t{1} << 40, std::uint64_t{1} << 40, "more than 16384 a side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string problem = PictureSizeProblem(c.width, c.height);
    // An empty expectation means within the limits: no problem text and no throw.
    if (*c.says == '\0') {
      EXPECT_EQ(problem, "");
      EXPECT_NO_THROW(CheckPictureSize(c.width, c.height, "a.png"));
    } else {
      EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
      // The thrown text wraps PictureSizeProblem's own text in the prefix and the path, so the two
      // functions must agree word for word.
      EXPECT_EQ(
          test::ThrownText<PictureError>([&] { CheckPictureSize(c.width, c.height, "/x/a.png"); }),
          "Picture too large: /x/a.png (" + problem + ")");
    }
  }
}

// Each file is a few hundred bytes claiming gigabytes: a reader that allocated for the claim
// would fail with something other than a PictureError, or not at all in reasonable time.
TEST(PictureLimits, HeadersClaimingHugePicturesAreRefusedBeforeDecoding) {
  test::TempDir dir;
  // PngClaiming builds a small file whose header declares the given sides. 100000 and 16385 break
  // the side limit, while 15000 x 15000 breaks only the pixel limit.
  test::WriteFile(dir.Path() / "huge.png", test::PngClaiming(100000, 100000));
  test::WriteFile(dir.Path() / "wide.png", test::PngClaiming(16385, 16));
  test::WriteFile(dir.Path() / "many.png", test::PngClaiming(15000, 15000));
  // The JPEG counterparts: 16000 x 16000 is 256,000,000 pixels, within the side limit but beyond
  // 200 megapixels.
  test::WriteJpegClaiming(dir.Folder() + "huge.jpg", 60000, 60000);
  test::WriteJpegClaiming(dir.Folder() + "tall.jpg", 100, 20000);
  test::WriteJpegClaiming(dir.Folder() + "many.jpg", 16000, 16000);
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {{"huge.png", "100000 x 100000 pixels, more than 16384 a side"},
               {"wide.png", "16385 x 16 pixels, more than 16384 a side"},
               {"many.png", "15000 x 15000 pixels, more than 200 megapixels"},
               {"huge.jpg", "60000 x 60000 pixels, more than 16384 a side"},
               {"tall.jpg", "100 x 20000 pixels, more than 16384 a side"},
               {"many.jpg", "16000 x 16000 pixels, more than 200 megapixels"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Folder() + c.name;
    // The match is exact, so ReadPicture must report the header's sides in PictureSizeProblem's
    // words, after the path.
    const std::string expected = "Picture too large: " + path + " (" + c.says + ")";
    try {
      ReadPicture(path);
      ADD_FAILURE() << "accepted";
    } catch (const PictureError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
  }
  // The reader of pictures with transparency too.
  try {
    // Here only the side text is checked, not the whole message.
    ReadRgbaPng(dir.Folder() + "huge.png");
    ADD_FAILURE() << "accepted";
  } catch (const PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("more than 16384 a side"), std::string::npos);
  }
}

// Low byte first. The char conversions keep only bits 0 to 15 of v.
std::string Le16(unsigned v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
// Two Le16 halves, low half first, give the 4 little-endian bytes of v.
std::string Le32(std::uint32_t v) {
  return Le16(v & 0xFFFF) + Le16(v >> 16);
}
// High byte first, as in a TIFF file marked MM.
std::string Be16(unsigned v) {
  return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

TEST(DeclaredSize, EachKindsHeaderGivesTheSizeItsReaderWouldAllocateFor) {
  // The BMP file header and the start of the info header: signature, file size, a reserved word, a
  // pixel offset of 54 and an info header size of 40. The cases append width and height as 32-bit
  // values.
  const std::string bmp = "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40);
  // A GIF logical screen of 10 x 20, then flags, background index and aspect byte, all zero, so no
  // global colour table follows.
  const std::string gifScreen = "GIF89a" + Le16(10) + Le16(20) + std::string("\0\0\0", 3);
  // An image descriptor at 0,0 of 30000 x 5, wider than the screen. Each such frame adds 30000 x 5
  // = 150,000 to FramePixels.
  const std::string frame = "\x2C" + Le16(0) + Le16(0) + Le16(30000) + Le16(5) + '\0';
  // Image data with a minimum code size of 2, one sub-block of 2 bytes and the zero-length
  // terminator, so a parser can step over it to the next block.
  const std::string lzw = std::string("\x02\x02\x4C\x01\0", 5);
  // A comment extension with one 3-byte sub-block, which must be skipped to reach a frame behind
  // it.
  const std::string comment = std::string(
      "\x21\xFE\x03"
      "abc\0",
      7);
  // Two big-endian IFD entries, following a header that puts the IFD at offset 8. Tag 256 has type
  // 3 (SHORT) and the value 40000 in the first two value bytes. Tag 257 has type 4 (LONG) and the
  // value 0x00010000, which is 65536.
  const std::string tiffEntries = Be16(2) + Be16(256) + Be16(3) + std::string("\0\0\0\x01", 4) +
                                  Be16(40000) + Be16(0) + Be16(257) + Be16(4) +
                                  std::string("\0\0\0\x01\0\x01\0\0", 8);
  // An ICO directory header: reserved zero, type 1, then the entry count.
  const auto icon = [](unsigned count) { return std::string("\0\0\x01\0", 4) + Le16(count); };
  // A 16-byte directory entry. A width or height byte of 0 stands for 256, and offset is where
  // that image's data starts.
  const auto entry = [](int width, int height, std::uint32_t offset) {
    return std::string{static_cast<char>(width), static_cast<char>(height)} + std::string(6, '\0') +
           Le32(0) + Le32(offset);
  };
  struct Case {
    const char* what;
    HeaderKind kind;
    std::string bytes;
    // nullopt where the bytes are not of the kind, or end before the sides are known.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> size;
    // Zero unless a GIF case sets it: the sum of width x height over the frames parsed. A frame
    // cut short adds nothing and leaves the screen size.
    std::uint64_t framePixels = 0;
  } cases[] = {
      {"BMP", HeaderKind::Bmp, bmp + Le32(20000) + Le32(30000), {{20000, 30000}}},
      {"BMP stored from the top", HeaderKind::Bmp, bmp + Le32(7) + Le32(-9), {{7, 9}}},
      {"OS/2 BMP",
       HeaderKind::Bmp,
       "BM" + Le32(0) + Le32(0) + Le32(26) + Le32(12) + Le16(640) + Le16(480),
       {{640, 480}}},
      {"BMP cut short", HeaderKind::Bmp, bmp + Le16(5), std::nullopt},
      {"not a BMP", HeaderKind::Bmp, "XM" + bmp.substr(2) + Le32(1) + Le32(1), std::nullopt},
      {"icon of 256 and 16",
       HeaderKind::Icon,
       icon(2) + entry(0, 16, 0) + entry(16, 0, 0),
       {{256, 256}}},
      {"icon holding a PNG",
       HeaderKind::Icon,
       icon(1) + entry(16, 16, 22) + test::PngClaiming(70000, 3),
       {{70000, 3}}},
      {"not an icon", HeaderKind::Icon, std::string("\0\0\x05\0\0\0", 6), std::nullopt},
      {"GIF screen", HeaderKind::Gif, gifScreen, {{10, 20}}},
      {"GIF frame beyond the screen, after a comment",
       HeaderKind::Gif,
       gifScreen + comment + frame + lzw + ";",
       {{30000, 20}},
       150000},
      {"GIF of three frames",
       HeaderKind::Gif,
       gifScreen + frame + lzw + frame + lzw + comment + frame + lzw + ";",
       {{30000, 20}},
       450000},
      {"GIF frame cut short", HeaderKind::Gif, gifScreen + frame.substr(0, 6), {{10, 20}}},
      {"PCX",
       HeaderKind::Pcx,
       "\x0A\x05\x01\x08" + Le16(10) + Le16(0) + Le16(59999) + Le16(9),
       {{59990, 10}}},
      {"PCX with its corners swapped",
       HeaderKind::Pcx,
       "\x0A\x05\x01\x08" + Le16(10) + Le16(0) + Le16(5) + Le16(9),
       {{0, 10}}},
      {"Targa",
       HeaderKind::Targa,
       std::string(12, '\0') + Le16(65535) + Le16(3) + "\x18\x20",
       {{65535, 3}}},
      {"TIFF, big-endian, SHORT and LONG sides",
       HeaderKind::Tiff,
       "MM" + Be16(42) + std::string("\0\0\0\x08", 4) + tiffEntries,
       {{40000, 65536}}},
      {"TIFF with its directory beyond the end", HeaderKind::Tiff,
       std::string("II\x2A\0\xFF\0\0\0", 8), std::nullopt},
      {"PNM", HeaderKind::Pnm, "P6\n# made by hand\n100000 7\n255\n", {{100000, 7}}},
      {"PNM with a side of 30 digits",
       HeaderKind::Pnm,
       "P5 1 999999999999999999999999999999 255 ",
       {{1, std::uint64_t{1} << 40}}},
      {"PNM without its height", HeaderKind::Pnm, "P6 12", std::nullopt},
  };
  // Worked cases: the top-down BMP height of -9 becomes 0xFFFFFFF7 in Le32 and is reported as 9.
  // The icon reports the largest side over its entries, 256 from the zero bytes. The PNG at offset
  // 22 (a 6-byte header plus one 16-byte entry) gives its own 70000 x 3. PCX gives 59999 - 10 + 1
  // = 59990 by 9 - 0 + 1 = 10, and 0 when the corners are swapped. A 30-digit PNM side is held at
  // 2^40.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto size = DeclaredPictureSize(
        c.kind, reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(size->Width, c.size->first);
      EXPECT_EQ(size->Height, c.size->second);
      EXPECT_EQ(size->FramePixels, c.framePixels);
    }
  }
}

TEST(DeclaredSize, ShortAndPalettelessTargaHeadersMisleadTheToolkit) {
  // The first three bytes (id length, colour-map type, image type), the rest of the 18-byte
  // header zero unless the case is shorter.
  const auto header = [](const char* start, std::size_t length = 18) {
    // The (pointer, count) constructor copies all three bytes even when they are zero.
    std::string bytes(start, 3);
    // Pads with zero bytes up to length, or cuts to length when it is below 3.
    bytes.resize(length, '\0');
    return bytes;
  };
  // With colour-map type 0, image types 1 and 9 mislead, as does any Targa header shorter than 18
  // bytes. With a colour map present, or with image types 2 and 10, they do not. The same bytes
  // under HeaderKind::Bmp never mislead, however short.
  struct Case {
    std::string header;
    HeaderKind kind;
    bool misleads;
  } cases[] = {
      {header("\0\0\x01"), HeaderKind::Targa, true},
      {header("\0\0\x09"), HeaderKind::Targa, true},
      {header("\0\x01\x01"), HeaderKind::Targa, false},
      {header("\0\0\x02"), HeaderKind::Targa, false},
      {header("\0\0\x0A"), HeaderKind::Targa, false},
      {header("\0\0\x02", 17), HeaderKind::Targa, true},
      {header("\0\0\x02", 2), HeaderKind::Targa, true},
      {header("\0\0\x01"), HeaderKind::Bmp, false},
      {header("\0\0\x01", 2), HeaderKind::Bmp, false},
  };
  for (const Case& c : cases) {
    // Failures print the length, since the header bytes are mostly zero.
    EXPECT_EQ(HeaderMisleadsToolkit(c.kind, reinterpret_cast<const std::uint8_t*>(c.header.data()),
                                    c.header.size()),
              c.misleads)
        << c.header.size() << " bytes";
  }
}

}  // namespace
}  // namespace qe
