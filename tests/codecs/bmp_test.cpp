#include "codecs/bmp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace qe {
namespace {

std::uint32_t Get32(const std::vector<std::uint8_t>& f, std::size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<std::uint32_t>(f[at + 3]) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& f, std::size_t at) {
  return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8);
}

TEST(Bmp, HeaderAndBottomUpPaddedRowsByteByByte) {
  // 3 pixels of 3 bytes need 3 bytes of padding per row; every pixel is different.
  Bitmap b(3, 2);
  for (std::size_t i = 0; i < b.Pixels.size(); ++i) b.Pixels[i] = static_cast<std::uint8_t>(i + 1);
  const std::vector<std::uint8_t> f = EncodeBmp(b, "x.bmp");

  const std::size_t stride = 12;
  ASSERT_EQ(f.size(), 54 + stride * 2);
  struct Field {
    std::size_t at;
    int bytes;
    std::uint32_t value;
  };
  const Field fields[] = {
      {0, 2, 'B' | 'M' << 8},
      {2, 4, 54 + 24},  // file size
      {6, 4, 0},        // reserved
      {10, 4, 54},      // pixel data offset
      {14, 4, 40},      // info header size
      {18, 4, 3},
      {22, 4, 2},  // width, height (positive: bottom-up)
      {26, 2, 1},
      {28, 2, 24},  // planes, bits per pixel
      {30, 4, 0},   // uncompressed
      {34, 4, 24},  // pixel data size
      {38, 4, 2835},
      {42, 4, 2835},  // pixels per metre
      {46, 4, 0},
      {50, 4, 0},  // palette entries
  };
  for (const Field& field : fields) {
    const std::uint32_t got = field.bytes == 2 ? Get16(f, field.at) : Get32(f, field.at);
    EXPECT_EQ(got, field.value) << "offset " << field.at;
  }
  // File row 0 is the picture's bottom row (bytes 10 ... 18), in B G R order, then zeros.
  const std::vector<std::uint8_t> pixels(f.begin() + 54, f.end());
  const std::vector<std::uint8_t> expected = {
      12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,  //
      3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0,
  };
  EXPECT_EQ(pixels, expected);
}

TEST(Bmp, RowStrideForEachWidth) {
  struct Case {
    int width;
    std::size_t stride;
  };
  for (const Case c : {Case{1, 4}, Case{2, 8}, Case{4, 12}, Case{5, 16}, Case{8, 24}}) {
    const std::vector<std::uint8_t> f = EncodeBmp(Bitmap(c.width, 3), "x.bmp");
    EXPECT_EQ(f.size(), 54 + 3 * c.stride) << c.width;
    EXPECT_EQ(Get32(f, 34), 3 * c.stride) << c.width;
  }
}

TEST(Bmp, WritesTheFileAndRefusesAnEmptyPicture) {
  test::TempDir dir;
  Bitmap b(5, 1);
  b.Pixels.assign(15, 200);
  WriteBmp(dir.Folder() + "a.bmp", b);
  const std::string bytes = test::ReadFile(dir.Path() / "a.bmp");
  const std::vector<std::uint8_t> expected = EncodeBmp(b, "a.bmp");
  EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));

  EXPECT_THROW(WriteBmp(dir.Folder() + "b.bmp", Bitmap()), PictureError);
  EXPECT_THROW(WriteBmp(dir.Folder() + "none/c.bmp", b), PictureError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace qe
