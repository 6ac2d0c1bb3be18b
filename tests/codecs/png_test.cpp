/*
 * Tests the PNG codec: exact round trips through WritePng and ReadPng, DecodePng's conversion of
 * every colour type, bit depth and interlacing to 8-bit RGB, and the refusal of damaged or
 * oversized files with a PictureError naming the path. Fixtures come either from WritePng or from
 * Encode. Encode drives libpng directly from a RawPng, so it can make kinds that WritePng never
 * writes. Snapshot records a folder's files, showing that failed reads change nothing and that
 * writes leave no stray file.
 */
#include "codecs/png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <filesystem>
#include <map>

#include "support/test_support.h"

namespace qe {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using Rgb = std::array<int, 3>;

// A PNG of any kind, written with libpng's full interface so that every colour type, depth and
// interlacing can be made; rows hold the raw PNG samples (16-bit big-endian, sub-byte packed).
struct RawPng {
  // The defaults describe one RGB pixel at depth 8. rows must hold height rows in the packed
  // layout that colorType and bitDepth require, because Encode hands them straight to libpng.
  int width = 1;
  int height = 1;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<std::vector<std::uint8_t>> rows;
  // palette becomes PLTE and transparency becomes tRNS, each only when non-empty.
  std::vector<png_color> palette;
  std::vector<std::uint8_t> transparency;
  bool interlaced = false;
};

// Raw sets interlaced to false; a case that wants Adam7 sets the field afterwards.
RawPng Raw(int width, int height, int colorType, int bitDepth,
           std::vector<std::vector<std::uint8_t>> rows, std::vector<png_color> palette = {},
           std::vector<std::uint8_t> transparency = {}) {
  return {width,
          height,
          colorType,
          bitDepth,
          std::move(rows),
          std::move(palette),
          std::move(transparency),
          false};
}

std::string Encode(const RawPng& raw) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp to this point. The structures are freed, the test is marked
  // failed and an empty string is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the fixture";
    return {};
  }
  // Output goes through a callback that appends each block libpng produces to out; the flush
  // callback is null.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  // Compression and filtering are left at libpng's defaults; only interlacing follows the RawPng.
  png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colorType,
               raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!raw.palette.empty()) {
    png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
  }
  if (!raw.transparency.empty()) {
    // With a null colour value only palette alpha entries are given, one per index counting from
    // 0.
    png_set_tRNS(png, info, raw.transparency.data(), static_cast<int>(raw.transparency.size()),
                 nullptr);
  }
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // libpng's row pointer type is non-const, though writing only reads the rows.
  for (const auto& row : raw.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  // png_write_image runs the Adam7 passes itself, so interlaced images need no extra setup here.
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Groups the bytes into RGB triples, so that failures print per pixel; a trailing partial triple
// is dropped.
std::vector<Rgb> Pixels(const Bitmap& b) {
  std::vector<Rgb> out;
  for (std::size_t i = 0; i + 2 < b.Pixels.size(); i += 3) {
    out.push_back({b.Pixels[i], b.Pixels[i + 1], b.Pixels[i + 2]});
  }
  return out;
}

// Every file under a folder with its contents, to show that nothing changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // Folders are marked <dir>, so a created or removed folder also changes the snapshot.
    files[entry.path().string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "<dir>";
  }
  return files;
}

// Offsets of a chunk's type and of its data in a PNG file.
std::size_t ChunkData(const std::string& png, const char* type) {
  // Finds the first match of the four type letters anywhere in the bytes, without walking the
  // chunks. The data begins right after the type.
  const std::size_t at = png.find(type);
  EXPECT_NE(at, std::string::npos) << type;
  return at + 4;
}

Bitmap Odd7x5() {
  Bitmap b(7, 5);
  // Byte i is i * 7 modulo 256 through the cast. Rows of 7 pixels are 21 bytes, not a multiple of
  // 4, so a stride or padding mistake would shift bytes.
  for (std::size_t i = 0; i < b.Pixels.size(); ++i) b.Pixels[i] = static_cast<std::uint8_t>(i * 7);
  return b;
}

TEST(Png, RoundTripKeepsEveryByteAtOddWidth) {
  TempDir dir;
  const std::string path = dir.Folder() + "odd.png";
  const Bitmap original = Odd7x5();
  WritePng(path, original);
  const Bitmap back = ReadPng(path);
  EXPECT_EQ(back.Width, 7);
  EXPECT_EQ(back.Height, 5);
  EXPECT_EQ(back.Pixels, original.Pixels);
  // Only the picture is left: the temporary file is gone.
  EXPECT_EQ(Snapshot(dir.Path()).size(), 1u);
}

// Smooth gradients, flat runs and noise side by side, so that rows pick different filters: every
// byte survives, and the file says its colours are sRGB as before.
TEST(Png, RoundTripKeepsEveryByteOfAMixedPicture) {
  TempDir dir;
  const std::string path = dir.Folder() + "mixed.png";
  Bitmap original(301, 203);
  std::uint32_t noise = 12345;
  for (int y = 0; y < original.Height; ++y) {
    for (int x = 0; x < original.Width; ++x) {
      // A fixed-seed linear congruential step, so the noise is the same on every run.
      noise = noise * 1664525u + 1013904223u;
      std::uint8_t* p = original.Row(y) + 3 * x;
      // Below row 100 and left of column 150 the picture is one flat colour. Elsewhere red and
      // green are gradients, and right of column 200 green is noise.
      const bool flat = y > 100 && x < 150;
      p[0] = static_cast<std::uint8_t>(flat ? 40 : x + y);
      p[1] = static_cast<std::uint8_t>(flat ? 40 : (x > 200 ? noise >> 24 : 2 * y));
      p[2] = static_cast<std::uint8_t>(flat ? 200 : (x * y) >> 5);
    }
  }
  WritePng(path, original);
  const Bitmap back = ReadPng(path);
  EXPECT_EQ(back.Width, original.Width);
  EXPECT_EQ(back.Height, original.Height);
  EXPECT_EQ(back.Pixels, original.Pixels);
  EXPECT_NE(ReadFile(path).find("sRGB"), std::string::npos);
}

TEST(Png, ReadsEveryKindIntoRgb) {
  // 16-bit samples are stored big-endian, high byte first.
  auto u16 = [](int v) {
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v >> 8),
                                     static_cast<std::uint8_t>(v)};
  };
  auto concat = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> row;
    for (const auto& p : parts) row.insert(row.end(), p.begin(), p.end());
    return row;
  };
  struct Case {
    const char* name;
    RawPng png;
    std::vector<Rgb> expected;
  };
  // Worked cases: at depth 1 the top three bits of 0b10100000, 1, 0, 1, become 255, 0, 255.
  // Palette indices 2, 0, 1 pick blue, red, green. At depth 4 the byte 0x01 holds index 0, then
  // index 1. Alpha is blended over white: alpha 128 over black gives 255 x 127/255 = 127, and
  // alpha 0 gives white. 0x8080 / 257 = 128.
  std::vector<Case> cases = {
      {"grey 8", Raw(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{10, 200}}), {{10, 10, 10}, {200, 200, 200}}},
      {"grey 1",
       Raw(3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}),
       {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}},
      {"palette 8",
       Raw(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {{2, 0, 1}}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}),
       {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}}},
      // Index 0 is fully transparent: it shows the white page.
      {"palette 4 with transparency",
       Raw(2, 1, PNG_COLOR_TYPE_PALETTE, 4, {{0x01}}, {{10, 20, 30}, {40, 50, 60}}, {0}),
       {{255, 255, 255}, {40, 50, 60}}},
      // 16-bit samples without colour-space chunks are sRGB: 0x8080 is 128, not linear light.
      {"rgb 16",
       Raw(1, 1, PNG_COLOR_TYPE_RGB, 16, {concat({u16(0x8080), u16(0), u16(0xFFFF)})}),
       {{128, 0, 255}}},
      {"rgba 8",
       Raw(3, 1, PNG_COLOR_TYPE_RGBA, 8, {{255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 128}}),
       {{255, 0, 0}, {255, 255, 255}, {127, 127, 127}}},
      {"grey alpha 8",
       Raw(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0, 255, 100, 0}}),
       {{0, 0, 0}, {255, 255, 255}}},
      {"rgba 16",
       Raw(1, 1, PNG_COLOR_TYPE_RGBA, 16, {concat({u16(0xFFFF), u16(0), u16(0), u16(0xFFFF)})}),
       {{255, 0, 0}}},
  };
  // Interlaced: the passes must land on the right pixels.
  RawPng interlaced = Raw(5, 4, PNG_COLOR_TYPE_RGB, 8, {});
  interlaced.interlaced = true;
  std::vector<Rgb> grid;
  for (int y = 0; y < 4; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 5; ++x) {
      // Every pixel differs from its neighbours, so one placed by the wrong pass shows. The
      // samples peak at 4 * 40 = 160, 3 * 60 = 180, and 255 - 120 = 135 at the least, all within a
      // byte.
      const Rgb c = {x * 40, y * 60, 255 - x * y * 10};
      row.insert(row.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                             static_cast<std::uint8_t>(c[2])});
      grid.push_back(c);
    }
    interlaced.rows.push_back(row);
  }
  cases.push_back({"interlaced rgb 8", interlaced, grid});

  for (const Case& c : cases) {
    const std::string data = Encode(c.png);
    // The case name is passed as the name DecodePng's messages carry.
    const Bitmap b =
        DecodePng(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), c.name);
    EXPECT_EQ(b.Width, c.png.width) << c.name;
    EXPECT_EQ(b.Height, c.png.height) << c.name;
    EXPECT_EQ(Pixels(b), c.expected) << c.name;
  }
}

TEST(Png, DamagedFilesAreRefusedNamingTheFileAndChangeNothing) {
  TempDir dir;
  const std::string good = dir.Folder() + "good.png";
  WritePng(good, Odd7x5());
  const std::string bytes = ReadFile(good);

  std::string badCrc = bytes;  // one picture byte changed, its chunk's checksum left alone
  // The fourth IDAT data byte XOR 0x55, which flips four of its bits.
  badCrc[ChunkData(badCrc, "IDAT") + 3] ^= 0x55;
  std::string badHeaderCrc = bytes;
  // IHDR has 13 data bytes, so its CRC fills data offsets 13 to 16, and +16 is the CRC's last
  // byte.
  badHeaderCrc[ChunkData(badHeaderCrc, "IHDR") + 16] ^= 0x01;  // its checksum's last byte
  // A header that claims a huge picture, with a valid checksum: refused before any allocation.
  std::string huge = bytes;
  const std::size_t ihdr = ChunkData(huge, "IHDR");
  // Width and height are the first 8 bytes of IHDR data, 4 bytes each, big-endian.
  for (int i = 0; i < 8; ++i) huge[ihdr + i] = "\0\0\x4E\x20"[i % 4];  // 20000 x 20000
  // The CRC covers type and data, 4 + 13 = 17 bytes from the type at ihdr - 4. It is stored
  // big-endian right after the data, at ihdr + 13.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + ihdr - 4), 17);
  for (int i = 0; i < 4; ++i) huge[ihdr + 13 + i] = static_cast<char>(crc >> (24 - 8 * i));

  // Every case must be refused: two bad CRCs, a stream cut at three points, an oversized header,
  // an empty file and plain text.
  const std::map<std::string, std::string> cases = {
      {"bad_crc.png", badCrc},
      {"bad_header_crc.png", badHeaderCrc},
      {"truncated_half.png", bytes.substr(0, bytes.size() / 2)},
      {"truncated_in_data.png", bytes.substr(0, ChunkData(bytes, "IDAT") + 10)},
      {"signature_only.png", bytes.substr(0, 8)},
      {"huge.png", huge},
      {"empty.png", ""},
      {"text.png", "this is not a picture"},
  };
  for (const auto& [name, content] : cases) WriteFile(dir.Path() / name, content);
  const auto before = Snapshot(dir.Path());
  for (const auto& [name, content] : cases) {
    const std::string path = dir.Folder() + name;
    try {
      ReadPng(path);
      ADD_FAILURE() << name << " was accepted";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // Reading never writes: the folder is byte for byte as before.
  EXPECT_EQ(Snapshot(dir.Path()), before);
  // A file that does not exist also gives a PictureError.
  EXPECT_THROW(ReadPng(dir.Folder() + "missing.png"), PictureError);
}

TEST(Png, FailedWriteLeavesNothingBehind) {
  TempDir dir;
  // A write into a missing folder and a write of an empty Bitmap both throw, and neither leaves a
  // file or a temporary behind.
  EXPECT_THROW(WritePng(dir.Folder() + "no/such/folder/x.png", Odd7x5()), PictureError);
  EXPECT_THROW(WritePng(dir.Folder() + "empty.png", Bitmap()), PictureError);
  EXPECT_TRUE(Snapshot(dir.Path()).empty());
}

TEST(Png, RewriteReplacesAnExistingFileWhole) {
  TempDir dir;
  const std::string path = dir.Folder() + "p.png";
  WritePng(path, Odd7x5());
  Bitmap small(2, 2);
  // A 2x2 RGB bitmap holds 12 bytes, all set to 9. Reading back exactly these shows that nothing
  // of the larger 7x5 file is left.
  small.Pixels.assign(12, 9);
  WritePng(path, small);
  EXPECT_EQ(ReadPng(path).Pixels, small.Pixels);
}

}  // namespace
}  // namespace qe
