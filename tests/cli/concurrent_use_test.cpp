// Several runs on one program folder at once, and runs whose writes fail: every output whole,
// every log line whole, the cover file one whole version, nothing temporary left behind.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/picture_file.h"
#include "codecs/png.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::RunQuirelle;
using test::Started;
using test::TempDir;

// The exact bytes a new log starts with.
const std::string kHeader = "-=QUIRELLE=- log file\r\n\r\n\r\n";
constexpr const char* kNoAccessLine =
    "No access to log file. Change attributes or rights for all QUIRELLE files.";

// Splits on CRLF; a trailing CRLF adds no empty line, so "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Searching on from at + 1 also counts overlapping matches.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// home_ is the program folder, out_ takes the rendered pictures and outputs_ the stdout and stderr
// files of each Started run.
class ConcurrentUseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder())); }

  // Returns as soon as the program is spawned; the caller waits through ExitStatus.
  std::unique_ptr<Started> Start(const std::vector<std::string>& args, const std::string& name) {
    std::vector<std::string> command = {QUIRELLE_EXE, "--home", home_.Folder()};
    command.insert(command.end(), args.begin(), args.end());
    return std::make_unique<Started>(command, outputs_.Folder() + name);
  }
  test::RunResult Run(const std::vector<std::string>& args, int fileLimitBlocks = 0) {
    test::RunOptions options;
    options.Home = home_.Folder();
    options.FileLimitBlocks = fileLimitBlocks;
    return RunQuirelle(options, args);
  }
  std::string Demo() const { return home_.Folder() + "books/demo.qe"; }
  std::string Log() const { return home_.Folder() + "log.txt"; }

  TempDir home_;
  TempDir out_;
  TempDir outputs_;
};

TEST_F(ConcurrentUseTest, FourRendersStartedTogetherWithoutALogAllSucceedWithWholeLines) {
  constexpr int kRounds = 4;
  constexpr int kRuns = 4;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // With the log gone each round, the four runs race to create it; the header must still appear
    // once.
    fs::remove(Log());
    std::vector<std::unique_ptr<Started>> runs;
    for (int k = 0; k < kRuns; ++k) {
      const std::string name = "r" + std::to_string(round) + "-" + std::to_string(k);
      runs.push_back(
          Start({"render", Demo(), "-o", out_.Folder() + name + ".png", "--size", "64x48"}, name));
    }
    for (int k = 0; k < kRuns; ++k) {
      // ExitStatus waits for the run, so all four have ended before their outputs and the log are
      // read.
      ASSERT_EQ(runs[k]->ExitStatus(), 0) << runs[k]->Err();
      EXPECT_EQ(runs[k]->Err(), "");
      const std::string output =
          out_.Folder() + "r" + std::to_string(round) + "-" + std::to_string(k) + ".png";
      Bitmap picture;
      ASSERT_NO_THROW(picture = ReadPng(output)) << output;
      EXPECT_EQ(picture.Width, 64);
      EXPECT_EQ(picture.Height, 48);
    }
    const std::string log = test::ReadFile(Log());
    ASSERT_EQ(log.rfind(kHeader, 0), 0u) << log;
    EXPECT_EQ(Count(log, "-=QUIRELLE=-"), 1u);
    EXPECT_EQ(Count(log, "   Loading...\r\n"), static_cast<std::size_t>(kRuns)) << log;
    EXPECT_EQ(Count(log, "   Rendering "), static_cast<std::size_t>(kRuns)) << log;
    // Each line is a time stamp, three blanks and one message: no line holds two stamps.
    const std::vector<std::string> lines = Lines(log.substr(kHeader.size()));
    // Where the first line's stamp ends; every line must put its three blanks in the same place.
    const std::size_t stamp = lines.front().find("   ");
    ASSERT_NE(stamp, std::string::npos);
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("   "), stamp) << line;
      // The date is the text up to the first blank; finding it twice in one line would mean two
      // messages ran together.
      const std::string date = line.substr(0, line.find(' '));
      EXPECT_EQ(Count(line, date), 1u) << line;
    }
    EXPECT_EQ(test::TemporaryFilesIn(home_.Folder()), std::vector<std::string>{});
    EXPECT_EQ(test::TemporaryFilesIn(out_.Folder()), std::vector<std::string>{});
  }
}

TEST_F(ConcurrentUseTest, RendersWhileTheCoverIsSavedAgainAndAgainSeeWholeVersions) {
  WritePng(out_.Folder() + "red.png", test::Filled(64, 96, 220, 30, 30));
  WritePng(out_.Folder() + "blue.png", test::Filled(64, 96, 30, 30, 220));
  // Two versions of the cover that differ in size and picture, so their saved bytes differ.
  const std::string versions[2] = {
      R"({"SizeX": 1.25, "Cover": ")" + out_.Folder() + R"(red.png"})",
      R"({"SizeX": 0.75, "Cover": ")" + out_.Folder() + R"(blue.png"})"};
  const std::string changes[2] = {out_.Folder() + "a.json", out_.Folder() + "b.json"};
  std::string bytes[2];
  for (int v = 0; v < 2; ++v) {
    test::WriteFile(changes[v], versions[v]);
    const test::RunResult applied = Run({"apply", Demo(), changes[v]});
    ASSERT_EQ(applied.status, 0) << applied.err;
    bytes[v] = test::ReadFile(Demo());
  }
  ASSERT_NE(bytes[0], bytes[1]);

  // Saves one version after the other while renders read the cover.
  std::atomic<bool> saving = true;
  // Only the saver thread adds to failures; the join below comes before the test reads them.
  std::vector<std::string> failures;
  std::thread saver([&] {
    for (int n = 0; n < 12; ++n) {
      const test::RunResult applied = Run({"apply", Demo(), changes[n % 2]});
      if (applied.status != 0) failures.push_back(applied.err);
      const std::string now = test::ReadFile(Demo());
      if (now != bytes[n % 2]) failures.push_back("the cover is not the version just saved");
    }
    saving = false;
  });
  int renders = 0;
  // Runs at least four renders, and keeps going in pairs while saves go on.
  while (saving || renders < 4) {
    std::vector<std::unique_ptr<Started>> runs;
    for (int k = 0; k < 2; ++k) {
      const std::string name = "s" + std::to_string(renders++);
      runs.push_back(
          Start({"render", Demo(), "-o", out_.Folder() + name + ".png", "--size", "48x48"}, name));
    }
    for (auto& run : runs) EXPECT_EQ(run->ExitStatus(), 0) << run->Err();
  }
  saver.join();
  EXPECT_EQ(failures, std::vector<std::string>{});
  for (int k = 0; k < renders; ++k) {
    const std::string output = out_.Folder() + "s" + std::to_string(k) + ".png";
    EXPECT_NO_THROW(ReadPng(output)) << output;
  }
  const std::string last = test::ReadFile(Demo());
  // The last save may be either version, but never a mix of the two.
  EXPECT_TRUE(last == bytes[0] || last == bytes[1]);
  EXPECT_EQ(test::TemporaryFilesIn(home_.Folder() + "books"), std::vector<std::string>{});
  EXPECT_EQ(test::TemporaryFilesIn(home_.Folder() + "books/demo"), std::vector<std::string>{});
}

TEST_F(ConcurrentUseTest, AnUnwritableLogIsReportedOncePerRun) {
  fs::remove(Log());
  // A folder where the log file should be makes the log impossible to open.
  fs::create_directory(Log());
  const test::RunResult run =
      Run({"render", Demo(), "-o", out_.Folder() + "x.png", "--size", "32x32"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Count(run.err, kNoAccessLine), 1u) << run.err;
  // The run stops before writing the picture.
  EXPECT_FALSE(fs::exists(out_.Folder() + "x.png"));
  EXPECT_TRUE(fs::is_directory(Log()));
}

TEST_F(ConcurrentUseTest, AReadOnlyProgramFolderIsReportedWithTheLogsMessages) {
  TempDir mounted;
  // 8 << 20 bytes is an 8 MiB file system to mount on the temporary folder; the test skips where
  // that can't be done.
  test::SmallFileSystem disk(mounted.Folder(), 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here: " << disk.Why();
  const std::string home = mounted.Folder();
  ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home));
  // The run must try to create the log on a file system that is read-only.
  fs::remove(home + "log.txt");
  fs::copy(home_.Folder() + "books", home + "books",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  if (!disk.MakeReadOnly()) GTEST_SKIP() << "the file system can't be made read-only here";
  test::RunOptions options;
  options.Home = home;
  const test::RunResult run = RunQuirelle(options, {"render", home + "books/demo.qe", "-o",
                                                    out_.Folder() + "x.png", "--size", "32x32"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Count(run.err, "Can not create log file!"), 1u) << run.err;
  // The no-access line may or may not follow, but not more than once.
  EXPECT_LE(Count(run.err, kNoAccessLine), 1u) << run.err;
  EXPECT_FALSE(fs::exists(out_.Folder() + "x.png"));
}

TEST_F(ConcurrentUseTest, AFileSizeLimitFailsARenderWithAMessageAndLeavesNoTemporaryFile) {
  // Room for the log of a fresh folder, not for the picture.
  const test::RunResult run =
      Run({"render", Demo(), "-o", out_.Folder() + "big.png", "--size", "600x400"}, 40);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(out_.Folder() + "big.png"));
  // The failed write leaves neither the picture nor a temporary file in its folder.
  EXPECT_EQ(test::TemporaryFilesIn(out_.Folder()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qe
