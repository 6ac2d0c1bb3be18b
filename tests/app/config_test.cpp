/*
 * Checks how configuration text becomes a PixelConfig, and how ReadConfiguration logs the values
 * it ends up with. The first four lines are always skipped, and the next four give the colour,
 * depth, accumulation and stencil bits, each cut to its low eight bits. Running out of lines
 * leaves zeros. A line that does not start with a number stops reading and keeps the defaults of
 * 16, 16, 8 and 1 from that field on.
 */
#include "app/config.h"

#include <gtest/gtest.h>

#include "app/event_log.h"
#include "support/test_support.h"

namespace qe {
namespace {

// One table row: the label that SCOPED failures print, the whole text to parse and the four values
// expected.
struct ConfigCase {
  const char* name;
  std::string text;
  PixelConfig expected;
};

// Four lines that the parser skips whatever they hold, so each case's own lines start at the
// fifth.
const std::string kHead = "free\nfree\nfree\nfree\n";

TEST(Configuration, ParsesLikeThePascalTextReader) {
  // The defaults show only in the non-number rows. For 32, abc, 16, 8 the colour is 32, then
  // reading stops, and depth, accumulation and stencil keep 16, 8 and 1 rather than taking 16 and
  // 8.
  const ConfigCase cases[] = {
      {"four values", kHead + "32\n24\n16\n8\n", {32, 24, 16, 8}},
      {"number then a word", kHead + "32\n24 bits of depth\n16\n8\n", {32, 24, 16, 8}},
      {"low eight bits", kHead + "300\n24\n16\n8\n", {44, 24, 16, 8}},
      {"only five lines", kHead + "24\n", {24, 0, 0, 0}},
      {"only four lines", kHead, {0, 0, 0, 0}},
      {"empty file", "", {0, 0, 0, 0}},
      {"blanks and empty lines skipped", kHead + "\n\n  32\r\n\t24\r\n\r\n16\n8", {32, 24, 16, 8}},
      {"not a number keeps later defaults", kHead + "32\nabc\n16\n8\n", {32, 16, 8, 1}},
      {"word glued to a number", kHead + "32\n24bits\n", {32, 16, 8, 1}},
      {"rest of line ignored", kHead + "32 x\n24 y\n16 z\n8 w\n", {32, 24, 16, 8}},
      {"negative value", kHead + "-1\n24\n16\n8\n", {255, 24, 16, 8}},
      {"free lines may hold numbers", "1\n2\n3\n4\n5\n6\n7\n8\n", {5, 6, 7, 8}},
  };
  for (const ConfigCase& c : cases) {
    const PixelConfig got = ParseConfiguration(c.text);
    EXPECT_EQ(got.ColorBits, c.expected.ColorBits) << c.name;
    EXPECT_EQ(got.DepthBits, c.expected.DepthBits) << c.name;
    EXPECT_EQ(got.AccumBits, c.expected.AccumBits) << c.name;
    EXPECT_EQ(got.StencilBits, c.expected.StencilBits) << c.name;
  }
}

// With no file, nothing is shown to the user and the defaults are logged one per line after the
// path.
TEST(Configuration, MissingFileKeepsDefaultsAndLogsThem) {
  test::TempDir dir;
  test::RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  std::vector<std::string>& lines = host.Logged;

  const PixelConfig config = ReadConfiguration(dir.Folder() + "quirelle.cfg", log);

  EXPECT_EQ(config.ColorBits, 16);
  EXPECT_EQ(config.DepthBits, 16);
  EXPECT_EQ(config.AccumBits, 8);
  EXPECT_EQ(config.StencilBits, 1);
  // The log records the path with no blank after the colon, then one line per buffer in field
  // order.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Loading Configuration file:" + dir.Folder() + "quirelle.cfg",
                                      "Color buffer: 16", "Z buffer: 16", "Accumulative buffer: 8",
                                      "Stencil buffer: 1"}));
  EXPECT_TRUE(host.Messages.empty());
}

// Only two fields are checked, enough to tell that a real file on disk reaches the parser.
TEST(Configuration, ReadsTheFile) {
  test::TempDir dir;
  test::RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  test::WriteFile(dir.Path() / "quirelle.cfg", kHead + "32\n24\n64\n8\n");
  const PixelConfig config = ReadConfiguration(dir.Folder() + "quirelle.cfg", log);
  EXPECT_EQ(config.ColorBits, 32);
  EXPECT_EQ(config.AccumBits, 64);
}

}  // namespace
}  // namespace qe
