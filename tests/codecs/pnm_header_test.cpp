// PNM headers read strictly, before the toolkit's lenient reader sees them.

#include "codecs/pnm_header.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

std::optional<PnmHeader> Read(const std::string& bytes) {
  return ReadPnmHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(PnmHeader, ReadsEveryKindsNumbersAndWhereTheRasterStarts) {
  struct Case {
    const char* what;
    std::string bytes;
    char kind;
    std::uint64_t width, height;
    unsigned maxValue;
    std::size_t rasterStart;
  } cases[] = {
      {"plain", "P6\n3 2\n255\nRGB", '6', 3, 2, 255, 11},
      {"one line, comments", "P3 # made by hand\n  10\t20 #x\n65535 1 2 3", '3', 10, 20, 65535, 35},
      {"bitmap without a largest value", "P4\n8 1\n\xAA", '4', 8, 1, 1, 7},
      {"ASCII bitmap", "P1 2 2 0 1 1 0", '1', 2, 2, 1, 7},
      {"grey", "P5\r\n1 1\r\n7\r\x03", '5', 1, 1, 7, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto header = Read(c.bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Kind, c.kind);
    EXPECT_EQ(header->Width, c.width);
    EXPECT_EQ(header->Height, c.height);
    EXPECT_EQ(header->MaxValue, c.maxValue);
    EXPECT_EQ(header->RasterStart, c.rasterStart);
  }
}

TEST(PnmHeader, RefusesWhatALenientReaderWouldMisread) {
  const char* const cases[] = {
      "P2\n1 1\n0\n5\n",   // a largest value of 0, which the toolkit divides by
      "P6\n1 1\n65536\n",  // beyond 16 bits
      "P6\n3 2\n255",      // no byte ends the header
      "P6\n3\n",           // no height
      "P63 2 255\n",       // nothing between the magic number and the width
      "P6\n-3 2 255\n",
      "P6\n3 2 2x55\n",
      "P7\n3 2 255\n",
      "P2\r1\xB3\xB9\xFF\xFF\xFF"
      "cP2#\r8",  // what the fuzzer first brought the toolkit down with
      "",
  };
  for (const char* bytes : cases) EXPECT_FALSE(Read(bytes)) << bytes;
}

TEST(PnmHeader, WrittenPlainlyItKeepsTheRaster) {
  const std::string file = "P5 #c\n 2\n1 # x\n 255\n\x01\x02";
  const auto header = Read(file);
  ASSERT_TRUE(header);
  const std::vector<std::uint8_t> plain =
      PlainPnm(*header, reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "P5\n2 1\n255\n\x01\x02");
}

}  // namespace
}  // namespace qe
