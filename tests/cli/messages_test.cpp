// Messages on stderr as a user meets them: one line each, "quirelle COMMAND: what happened: why",
// names with their non-printable bytes escaped; and a folder set up as a program folder says so.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::RunQuirelle;
using test::RunResult;

namespace fs = std::filesystem;

constexpr std::size_t kCoverSize = 97112;
constexpr std::size_t kItemCountAt = 3240;

// Every byte printable: ASCII, or UTF-8 of a printable character (no control character, raw or
// of the second set).
bool AllPrintable(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0)
      return false;
  }
  return true;
}

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    options_.Home = home_.Folder();
    options_.WorkingDir = work_.Folder();
  }

  RunResult Run(const std::vector<std::string>& args) { return RunQuirelle(options_, args); }

  test::TempDir home_;
  test::TempDir work_;
  test::RunOptions options_;
};

TEST_F(MessagesTest, EachIsOneLineInTheCommandsFormWithNamesEscaped) {
  // A cover whose name holds a terminal's escape sequence.
  std::string cover(kCoverSize, '\0');
  std::memcpy(cover.data(),
              "\x06"
              "A\x01\x1B[2J",
              7);
  test::WriteFile(work_.Path() / "escape.qe", cover);
  const std::string named =
      "escape.qe: its cover name \"A\\x01\\x1B[2J\" can't name a folder in books/\n";

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"info", "escape.qe"}, 1, "quirelle info: Can't open cover: " + named},
      {{"render", "escape.qe", "-o", "a.png"}, 1, "quirelle render: Can't open cover: " + named},
      {{"info", "no\x1Bpe\xFF.qe"},
       1,
       "quirelle info: Can't open cover: no\\x1Bpe\\xFF.qe: can't be read: No such file or "
       "directory\n"},
      {{"render", home_.Folder() + "books/demo.qe", "-o", "a.png", "--cover", "nosuch.jpg"},
       2,
       "quirelle render: Can't read nosuch.jpg: No such file or directory\n"},
      {{"render", home_.Folder() + "books/demo.qe", "-o", "a\x07.gif"},
       2,
       "quirelle render: the output a\\x07.gif must end in .jpg, .jpeg, .bmp or .png\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    // A refused command line is followed by the usage.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    EXPECT_TRUE(c.status == 2 || run.err.size() == c.err.size()) << run.err;
    EXPECT_FALSE(fs::exists(work_.Path() / "a.png"));
  }
}

// A JPEG renamed to .qe: its first bytes become the cover's name, shown escaped on one line.
TEST_F(MessagesTest, APictureOpenedAsACoverIsNamedReadably) {
  Bitmap noise(256, 256);
  std::uint32_t state = 1;
  for (std::uint8_t& byte : noise.Pixels)
    byte = static_cast<std::uint8_t>((state *= 1103515245u) >> 24);
  WriteJpeg(work_.Folder() + "photo.jpg", noise);
  std::string bytes = test::ReadFile(work_.Path() / "photo.jpg");
  ASSERT_GE(bytes.size(), kCoverSize);
  std::memset(bytes.data() + kItemCountAt, 0, 4);  // so the name is what gets it refused
  test::WriteFile(work_.Path() / "photo.qe", bytes);

  const RunResult run = Run({"info", "photo.qe"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("quirelle info: Can't open cover: photo.qe: its cover name \"", 0), 0u)
      << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_TRUE(AllPrintable(run.err.substr(0, run.err.size() - 1))) << run.err;
  // FF D8 FF E0 00 10 "JFIF" 00: the length byte, then the name read as Windows-1252.
  EXPECT_NE(run.err.find("\xC3\x98\xC3\xBF\xC3\xA0\\x00\\x10JFIF\\x00"), std::string::npos)
      << run.err;
}

// A folder of the user's own given as --home becomes a program folder, and the first run says so.
TEST_F(MessagesTest, AFolderSetUpAsAProgramFolderIsSaidOnce) {
  test::TempDir mine;
  test::WriteFile(mine.Path() / "notes.txt", "my notes");
  test::RunOptions options;
  options.Home = mine.Folder();
  const std::string demo = test::BuildFolder() + "books/demo.qe";

  const RunResult first = RunQuirelle(options, {"info", demo});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "quirelle: " + mine.Path().string() +
                           " was set up as a program folder (the shipped pictures, models and "
                           "quirelle.cfg were copied in)\n");
  EXPECT_TRUE(HoldsShippedResources(mine.Folder()));
  EXPECT_EQ(test::ReadFile(mine.Path() / "notes.txt"), "my notes");

  const RunResult second = RunQuirelle(options, {"info", demo});
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.err, "");
  EXPECT_EQ(second.out, first.out);
}

}  // namespace
}  // namespace qe
