// The event log when its file can't be written, when another run makes it at the same moment,
// and with names that hold any bytes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RecordingHost;
using test::TempDir;

// Each fault is tried in a fresh folder. The log is made and written once first, so the failure
// hits an existing file.
TEST(EventLogFaults, AFailingStepShowsTheMessageAndLosesNoLine) {
  // Pairs of a file step and the errno it reports, one pair for each of open, short write, write
  // and close.
  const test::StepFault faults[] = {{test::FileStep::Open, EACCES},
                                    {test::FileStep::Open, ENOSPC},
                                    {test::FileStep::ShortWrite, ENOSPC},
                                    {test::FileStep::Write, EFBIG},
                                    {test::FileStep::Close, EIO}};
  for (const test::StepFault& fault : faults) {
    SCOPED_TRACE(test::StepName(fault.Step));
    TempDir dir;
    RecordingHost host;
    EventLog log(host, dir.Folder() + "log.txt");
    log.CreateLogFile();
    log.LogEvent("before");
    const std::string before = ReadFile(dir.Path() / "log.txt");
    {
      // The fault is armed only for this block, so the earlier write and the later reads of the
      // file go through untouched.
      test::FailingFiles files(fault.Step, 1, fault.Error);
      log.LogEvent("failing");
      EXPECT_TRUE(files.Fired());
    }
    // One failure gives exactly one message and one request to quit, and marks the log as failed.
    EXPECT_EQ(host.Messages, std::vector<std::string>{kNoLogAccess});
    EXPECT_EQ(host.QuitRequests, 1);
    EXPECT_TRUE(log.Failed());
    // The host still gets the failing line, so the tab loses nothing even when the file does.
    ASSERT_EQ(host.Logged.size(), 2u);
    EXPECT_EQ(host.Logged[1], "failing");
    // What was written before stays; a short write may leave part of the failed line after it.
    EXPECT_EQ(ReadFile(dir.Path() / "log.txt").substr(0, before.size()), before);
  }
}

// Creation is expected to end in a link step. Writing the file just before that link makes the
// name already taken, so the log must fall back to the file the other run made.
TEST(EventLogFaults, ALogMadeByAnotherRunAtTheSameMomentIsUsed) {
  // Another run makes log.txt, header and a line, between our check and our own making of it.
  class OtherRunFirst : public FileSteps {
   public:
    explicit OtherRunFirst(std::string path) : path_(std::move(path)) {}
    int Link(const char* from, const char* to) override {
      test::WriteFile(path_, "-=QUIRELLE=- log file\r\n\r\n\r\nother run\r\n");
      return FileSteps::Link(from, to);
    }

   private:
    std::string path_;
    // Declared after path_, so the steps are installed only once the path is set, and removed
    // before it goes away.
    ScopedFileSteps scope_{*this};
  };
  TempDir dir;
  const std::string path = dir.Folder() + "log.txt";
  RecordingHost host;
  EventLog log(host, path);
  {
    OtherRunFirst other(path);
    log.CreateLogFile();
  }
  log.LogEvent("this run");
  EXPECT_FALSE(log.Failed());
  EXPECT_TRUE(host.Messages.empty());
  const std::string text = ReadFile(path);
  // The file still starts with the other run's header and line, and no second header is written.
  EXPECT_EQ(text.rfind("-=QUIRELLE=- log file\r\n\r\n\r\nother run\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("   this run\r\n"), std::string::npos);
  // Whatever temporary file creation used must be gone, whether the link succeeded or not.
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
}

TEST(EventLogFaults, WithoutHardLinksTheLogIsStillMade) {
  TempDir dir;
  RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  {
    // The link step fails with EPERM, as on a file system without hard links, and creation must
    // still leave a log with its header.
    test::FailingFiles files(test::FileStep::Link, 1, EPERM);
    log.CreateLogFile();
    EXPECT_TRUE(files.Fired());
  }
  log.LogEvent("line");
  EXPECT_TRUE(host.Messages.empty());
  const std::string text = ReadFile(dir.Path() / "log.txt");
  EXPECT_EQ(text.rfind("-=QUIRELLE=- log file\r\n\r\n\r\n", 0), 0u);
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
}

TEST(EventLogFaults, AReadOnlyProgramFolderAndLogAreReported) {
  TempDir dir;
  // A small file system of 64 KiB is mounted on the folder, which needs privileges the test
  // machine may lack; then the test is skipped rather than failed.
  test::SmallFileSystem disk(dir.Folder(), 64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here: " << disk.Why();
  fs::create_directory(dir.Path() / "with-log");
  test::WriteFile(dir.Path() / "with-log" / "log.txt", "earlier lines\r\n");
  if (!disk.MakeReadOnly()) GTEST_SKIP() << "the file system can't be made read-only here";

  RecordingHost host;
  // With no log present, creating one fails and gives the create message.
  EventLog without(host, dir.Folder() + "log.txt");
  without.CreateLogFile();
  EXPECT_EQ(host.Messages, std::vector<std::string>{kCantCreateLog});

  host.Messages.clear();
  // An existing log passes creation silently; only the first append fails, and the old content
  // stays byte for byte.
  EventLog with(host, dir.Folder() + "with-log/log.txt");
  with.CreateLogFile();
  EXPECT_TRUE(host.Messages.empty());
  with.LogEvent("a line");
  EXPECT_EQ(host.Messages, std::vector<std::string>{kNoLogAccess});
  EXPECT_EQ(ReadFile(dir.Path() / "with-log" / "log.txt"), "earlier lines\r\n");
  EXPECT_EQ(host.Logged.back(), "a line");
}

TEST(EventLogFaults, NamesFromFilesCannotBreakALine) {
  TempDir dir;
  RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  // The escape sequence and the carriage return become \x1B and \x0D, and the line break becomes
  // ": ", so the file gets one record.
  log.LogEvent("Loading books/a\x1b[2Jb\r\nfake line/main1.jpg");
  log.LogEvent("Can't save!\nx.qe: the file is write-protected");
  const std::string text = ReadFile(dir.Path() / "log.txt");
  EXPECT_NE(text.find("   Loading books/a\\x1B[2Jb\\x0D: fake line/main1.jpg\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("   Can't save!: x.qe: the file is write-protected\r\n"), std::string::npos)
      << text;
  // The host receives the same escaped single line as the file.
  EXPECT_EQ(host.Logged[0], "Loading books/a\\x1B[2Jb\\x0D: fake line/main1.jpg");
}

}  // namespace
}  // namespace qe
