// The info command, run as the built executable.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::RunQuirelle;
using test::RunResult;

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Runs the built program with the fixture's temporary folder as its home and returns what
// RunQuirelle reports.
RunResult Quirelle(const TempDir& home, const std::vector<std::string>& args) {
  test::RunOptions options;
  options.Home = home.Folder();
  return RunQuirelle(options, args);
}

// A program folder with books/ and a cover file laid out by offsets.
class InfoTest : public ::testing::Test {
 protected:
  // The cover is 97112 zero bytes with chosen fields written at fixed offsets, so every other
  // field reads as zero, false or empty. Strings start with a count byte: "\x04Caf\xE9" is a
  // four-byte name whose last byte is é in a single-byte encoding, and the test expects it back as
  // UTF-8 C3 A9.
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home.Folder()));
    std::filesystem::create_directories(home.Path() / "books");
    std::string bytes(97112, '\0');
    auto put = [&](std::size_t at, const void* data, std::size_t size) {
      std::memcpy(bytes.data() + at, data, size);
    };
    put(0,
        "\x04"
        "Caf\xE9",
        5);
    // The ints and floats are copied with memcpy, so they are stored in the host's byte order and
    // float layout.
    const std::int32_t kind = 1, passes = 16, count = 1, face = 3;
    const float sizeX = 1.5f, zoom = 0.1f, posX = -0.25f;
    put(256, &kind, 4);
    // A value of 5 rather than 1 checks that any nonzero byte reads as true.
    bytes[264] = 5;  // Shadow: any byte but 0 is on
    put(268, &passes, 4);
    put(280, &sizeX, 4);
    put(376, &zoom, 4);
    put(528, "\x10Quirelle 1.0 b18", 17);
    // The item count sits at 3240 and the only item starts four bytes later at 3244. Its face,
    // position, picture path and text lines sit at fixed distances from that start.
    put(3240, &count, 4);
    put(3244, "\x04Logo", 5);
    put(3244 + 136, &face, 4);
    put(3244 + 140, &posX, 4);
    // The count byte 0x0B covers the eleven characters C:\x\0.jpg plus the trailing quote. The
    // expected JSON keeps only 0.jpg and places it in the book's folder under books/.
    put(3244 + 168,
        "\x0B"
        "C:\\x\\0.jpg\"",
        12);
    // The first text line is "A" followed by a quote, two bytes in all. It must come out
    // JSON-escaped as A\", followed by an empty second line.
    put(3244 + 424,
        "\x02"
        "A\"",
        3);
    cover = home.Folder() + "books/Art.qe";
    WriteFile(cover, bytes);
  }
  TempDir home;
  std::string cover;
};

TEST_F(InfoTest, PrintsTheCoverAsJsonAndWritesNothing) {
  // Counting every entry in the home, recursively, before and after the run shows whether the info
  // command created anything.
  const auto before = std::distance(std::filesystem::recursive_directory_iterator(home.Path()),
                                    std::filesystem::recursive_directory_iterator());
  const RunResult run = Quirelle(home, {"info", cover});

  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& json = run.out;
  EXPECT_EQ(json.front(), '{');
  // The output must be one JSON object that ends with a newline right after the closing brace.
  EXPECT_EQ(json.substr(json.size() - 2), "}\n");
  const std::vector<std::string> fragments = {
      "\"BookName\": \"Caf\xC3\xA9\"",
      "\"ObjectKind\": 1",
      "\"Shadow\": true",
      "\"DrawTable\": false",
      "\"QualityPasses\": 16",
      "\"SizeX\": 1.5",
      "\"ViewZoom\": 0.1,",
      "\"Signature\": \"Quirelle 1.0 b18\"",
      "\"ItemCount\": 1",
      "\"ItemName\": \"Logo\"",
      "\"Face\": 3",
      "\"PosX\": -0.25",
      std::string("\"PicturePath\": \"") + home.Folder() + "books/Caf\xC3\xA9/0.jpg\"",
      std::string("\"TextLines\": [\"A\\\"\", \"\""),
      std::string("\"FontStyle\": 0")};
  // The fragments are searched as plain substrings, so their spacing, and the trailing comma after
  // ViewZoom, must match the output exactly.
  for (const std::string& fragment : fragments)
    EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\n" << json;
  // One item object only.
  EXPECT_EQ(json.find("\"ItemName\"", json.find("\"ItemName\"") + 1), std::string::npos);
  EXPECT_EQ(run.err, "");
  // Nothing was written: no log, no working copy, no folder.
  const auto after = std::distance(std::filesystem::recursive_directory_iterator(home.Path()),
                                   std::filesystem::recursive_directory_iterator());
  EXPECT_EQ(after, before);
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "log.txt"));
}

TEST_F(InfoTest, ACoverThatCannotBeOpenedFails) {
  std::string bytes = ReadFile(cover);
  // A count of 2 followed by ".." gives the cover the name "..". A copy cut to 1000 bytes and a
  // path that does not exist make up the other two failing cases.
  bytes[0] = 2;
  bytes[1] = '.';
  bytes[2] = '.';
  WriteFile(home.Folder() + "books/dots.qe", bytes);
  WriteFile(home.Folder() + "books/short.qe", bytes.substr(0, 1000));
  for (const std::string& path : {home.Folder() + "books/dots.qe", home.Folder() + "books/short.qe",
                                  home.Folder() + "books/missing.qe"}) {
    const RunResult run = Quirelle(home, {"info", path});
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_EQ(run.out, "") << path;
    // Each message must start with the command, the words "Can't open cover" and the path,
    // followed by a reason.
    EXPECT_EQ(run.err.rfind("quirelle info: Can't open cover: " + path + ": ", 0), 0u) << run.err;
    // The first newline must also be the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST_F(InfoTest, WrongArgumentsShowTheUsage) {
  // A missing cover and two covers are both refused with status 2, and stderr shows the usage line
  // for info.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info"}, std::vector<std::string>{"info", cover, cover}}) {
    const RunResult run = Quirelle(home, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("info COVER.qe"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // The general help must list the same usage line.
  const RunResult help = Quirelle(home, {"--help"});
  EXPECT_NE(help.out.find("info COVER.qe"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace qe
