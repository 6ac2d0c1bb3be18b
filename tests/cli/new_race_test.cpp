// The new command as real processes meet it: two runs at once, an interrupt, a file-size limit.
// Each leaves every reported success whole on disk and nothing of its own behind.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/error.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_reader.h"
#include "document/short_string.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::Snapshot;
using test::Started;
using test::TempDir;

// Each test gets three folders: a program folder seeded from the build as home, a work folder for
// input pictures and cover files, and an outputs folder where each run's captured output is named
// after its log argument.
class NewRunsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder())); }

  std::unique_ptr<Started> StartNew(const std::vector<std::string>& args, const std::string& log,
                                    const std::string& fileLimit = "") {
    std::vector<std::string> command;
    // With a limit, the command goes through sh. The program path becomes $0 and the rest of the
    // words become "$@", so exec replaces the shell with the program, which inherits the ulimit.
    // The test process itself keeps no limit.
    if (!fileLimit.empty()) {
      // The limit applies to the program only, not to the test.
      command = {"/bin/sh", "-c", "ulimit -f " + fileLimit + " && exec \"$0\" \"$@\""};
    }
    // Every run gets --home and the new command ahead of the caller's own arguments.
    command.insert(command.end(), {QUIRELLE_EXE, "--home", home_.Folder(), "new"});
    command.insert(command.end(), args.begin(), args.end());
    return std::make_unique<Started>(command, outputs_.Folder() + log);
  }

  std::string Work(const std::string& name) const { return work_.Folder() + name; }
  std::string Book(const std::string& name) const { return home_.Folder() + "books/" + name; }

  // Scratch folders and books/unnamed: a run leaves neither.
  std::vector<std::string> LeftInBooks() const {
    // Collects the entries in books/ whose name starts with ".quirelle" or is exactly "unnamed"; a
    // clean run leaves this list empty.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(home_.Folder() + "books")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(".quirelle", 0) == 0 || name == "unnamed") left.push_back(name);
    }
    return left;
  }

  // The book folder holds four whole pictures, the cover picture of the given colour.
  void ExpectWholeBook(const std::string& name, bool red) const {
    // All four main pictures must decode as JPEG, but only main1.jpg is checked for colour. The
    // inputs are filled with 220,30,30 and 30,30,220, so red needs channel 0 above 150 and channel
    // 2 below 80, and blue the reverse. A picture taken from the other run fails.
    for (int n = 1; n <= 4; ++n) {
      const std::string file = Book(name) + "/main" + std::to_string(n) + ".jpg";
      Bitmap picture;
      ASSERT_NO_THROW(picture = ReadJpeg(file)) << file;
      if (n != 1) continue;
      const std::uint8_t* middle = picture.Row(picture.Height / 2) + 3 * (picture.Width / 2);
      EXPECT_GT(red ? middle[0] : middle[2], 150) << file << " is not the run's own picture";
      EXPECT_LT(red ? middle[2] : middle[0], 80) << file << " is not the run's own picture";
    }
  }

  void ExpectCover(const std::string& file, const std::string& name) const {
    std::unique_ptr<tCover> cover;
    // The saved cover must read back, carry the expected book name, and be exactly sizeof(tCover)
    // bytes on disk.
    ASSERT_NO_THROW(cover = ReadCoverFile(file, home_.Folder())) << file;
    EXPECT_EQ(GetShortString(cover->BookName), name);
    EXPECT_EQ(fs::file_size(file), sizeof(tCover));
  }

  TempDir home_;
  TempDir work_;
  TempDir outputs_;
};

// Each race is repeated eight times, since a single round may happen to run the two processes one
// after the other.
constexpr int kRounds = 8;

// Two runs want the same book name at once. Exactly one of them may save; the other is refused,
// and the winner's book holds its own pictures.
TEST_F(NewRunsTest, OfTwoRunsForOneNameExactlyOneSavesAndLosesNothing) {
  WritePng(Work("red.png"), test::Filled(64, 96, 220, 30, 30));
  WritePng(Work("blue.png"), test::Filled(64, 96, 30, 30, 220));
  fs::create_directories(Work("p1"));
  fs::create_directories(Work("p2"));
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string name = "x" + std::to_string(round);
    // One cover file for both, or one name in two folders, which share the book folder.
    const std::string covers[2] = {Work((round % 2 ? "p1/" : "") + name + ".qe"),
                                   Work((round % 2 ? "p2/" : "") + name + ".qe")};
    auto red = StartNew({covers[0], "--cover", Work("red.png")}, name + "-red");
    auto blue = StartNew({covers[1], "--cover", Work("blue.png")}, name + "-blue");
    // Both runs are started before either status is read, so they can overlap.
    const int statuses[2] = {red->ExitStatus(), blue->ExitStatus()};
    // One run must succeed with 0 and the other be refused with 2. Two successes would mean one
    // run overwrote the other's book.
    ASSERT_TRUE((statuses[0] == 0 && statuses[1] == 2) || (statuses[0] == 2 && statuses[1] == 0))
        << statuses[0] << " " << red->Err() << "\n"
        << statuses[1] << " " << blue->Err();
    // Run 0 uses the red picture, so a win by run 0 is what ExpectWholeBook checks as red.
    const int winner = statuses[0] == 0 ? 0 : 1;
    Started& won = winner == 0 ? *red : *blue;
    Started& lost = winner == 0 ? *blue : *red;
    EXPECT_EQ(won.Out(), "Saved " + covers[winner] + " with its pictures in " + Book(name) + "/\n");
    // "exists already", or "exist already" when the file and the folder were both there.
    EXPECT_NE(lost.Err().find(" already; give --force"), std::string::npos) << lost.Err();
    EXPECT_EQ(lost.Out(), "");
    ExpectCover(covers[winner], name);
    // In odd rounds the loser's cover lives in the other folder and must not have been written.
    if (round % 2) {
      EXPECT_FALSE(fs::exists(covers[1 - winner]));
    }
    ExpectWholeBook(name, winner == 0);
    EXPECT_EQ(LeftInBooks(), std::vector<std::string>{});
  }
}

// Different names must never block each other: both runs succeed, and each book holds only its own
// pictures.
TEST_F(NewRunsTest, TwoRunsForTwoNamesEachSaveTheirOwnPictures) {
  WritePng(Work("red.png"), test::Filled(64, 96, 220, 30, 30));
  WritePng(Work("blue.png"), test::Filled(64, 96, 30, 30, 220));
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string names[2] = {"r" + std::to_string(round), "b" + std::to_string(round)};
    // The cover path is given without .qe, yet the check below reads NAME.qe, so the program must
    // add the extension.
    auto red = StartNew({Work(names[0]), "--cover", Work("red.png")}, names[0]);
    auto blue = StartNew({Work(names[1]), "--cover", Work("blue.png")}, names[1]);
    ASSERT_EQ(red->ExitStatus(), 0) << red->Err();
    ASSERT_EQ(blue->ExitStatus(), 0) << blue->Err();
    for (int i = 0; i < 2; ++i) {
      ExpectCover(Work(names[i] + ".qe"), names[i]);
      ExpectWholeBook(names[i], i == 0);
    }
    EXPECT_EQ(LeftInBooks(), std::vector<std::string>{});
  }
}

// The home as a run found it, less its log.
std::map<std::string, std::string> WithoutLog(std::map<std::string, std::string> files,
                                              const std::string& home) {
  // log.txt is left out of the comparison because a run may write to its log even when it leaves
  // nothing else.
  files.erase(home + "log.txt");
  return files;
}

TEST_F(NewRunsTest, AnInterruptedRunLeavesNothing) {
  // Large enough that the interrupt comes while the pictures are being made.
  Bitmap big(3000, 3000);
  // Each channel is (x*(c+1) + y*(3-c))/12 cast to a byte, so large values wrap. At x = y = 2999
  // and c = 0 that is 999, which becomes 231, giving repeating bands rather than one smooth
  // gradient.
  for (int y = 0; y < big.Height; ++y)
    for (int x = 0; x < big.Width; ++x)
      for (int c = 0; c < 3; ++c)
        big.Row(y)[3 * x + c] = static_cast<std::uint8_t>((x * (c + 1) + y * (3 - c)) / 12);
  WriteJpeg(Work("big.jpg"), big);
  const auto before = WithoutLog(Snapshot(home_.Path()), home_.Folder());

  struct Case {
    int signal;
    const char* waitFor;  // in the scratch folder, before the signal
  };
  // Each signal is sent either as soon as a scratch folder appears, or only once main4.jpg exists
  // inside it.
  for (const Case c : {Case{SIGINT, ""}, Case{SIGTERM, ""}, Case{SIGINT, "main4.jpg"},
                       Case{SIGTERM, "main4.jpg"}}) {
    const std::string trace = std::string(strsignal(c.signal)) + " after '" + c.waitFor + "'";
    SCOPED_TRACE(trace);
    auto run = StartNew(
        {Work("big.qe"), "--cover", Work("big.jpg"), "--root", Work("big.jpg"), "--hq-resize"},
        "big");
    // Waits for the run's scratch folder (and the file in it), then interrupts.
    bool seen = false;
    // Polls books/ every millisecond while the run is alive, looking for an entry that starts with
    // ".quirelle-new-". An empty waitFor accepts the folder alone.
    while (!seen && run->Running()) {
      for (const auto& entry : fs::directory_iterator(home_.Folder() + "books")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".quirelle-new-", 0) == 0 &&
            (*c.waitFor == '\0' || fs::exists(entry.path() / c.waitFor)))
          seen = true;
      }
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The signal is sent even if the loop ended because the run stopped. The assertion after Wait
    // then reports that the scratch folder was never seen.
    run->Signal(c.signal);
    const int status = run->Wait();
    ASSERT_TRUE(seen) << "the run ended before its scratch folder was seen: " << run->Err();
    // WIFSIGNALED requires the process to end by the signal itself, not by catching it and exiting
    // with a status.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run was not ended by the signal: " << run->Err();
    EXPECT_EQ(WTERMSIG(status), c.signal);
    // Apart from its log, the home must match the snapshot taken before the run, and no cover file
    // may exist.
    EXPECT_EQ(WithoutLog(Snapshot(home_.Path()), home_.Folder()), before);
    EXPECT_FALSE(fs::exists(Work("big.qe")));
  }
}

TEST_F(NewRunsTest, AFileSizeLimitFailsTheRunAndLeavesNothing) {
  WritePng(Work("red.png"), test::Filled(64, 96, 220, 30, 30));
  const auto before = WithoutLog(Snapshot(home_.Path()), home_.Folder());
  // Room for the log, not for the default front picture at full quality.
  auto run = StartNew({Work("limited.qe"), "--cover", Work("red.png")}, "limited", "200");
  // The raw wait status is printed on failure, so the report can show a run that a signal ended
  // instead of one that exited with 1.
  EXPECT_EQ(run->ExitStatus(), 1) << "wait status " << run->Wait();
  EXPECT_NE(run->Err().find("File too large"), std::string::npos) << run->Err();
  EXPECT_EQ(WithoutLog(Snapshot(home_.Path()), home_.Folder()), before);
  EXPECT_FALSE(fs::exists(Work("limited.qe")));
}

}  // namespace
}  // namespace qe
