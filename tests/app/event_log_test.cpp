#include "app/event_log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace qe {
namespace {

using test::ReadFile;
using test::RecordingHost;
using test::TempDir;

// Local time is UTC while it exists, so a moment has one known reading.
class UtcClock {
 public:
  UtcClock() : tz_(std::in_place, "TZ", "UTC") { tzset(); }
  ~UtcClock() {
    tz_.reset();
    tzset();
  }

 private:
  std::optional<test::ScopedEnv> tz_;
};

TEST(EventLog, NewFileGetsHeaderThenStampedLines) {
  TempDir dir;
  RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  std::vector<std::string>& tab = host.LogLines;
  std::time_t t = 1700000000;
  log.SetClock([&] { return t; });

  log.CreateLogFile();
  log.LogEvent("");
  log.LogEvent("");
  log.LogEvent("Quirelle(1.0 b18) :: OpenGL ");
  log.LogEvent("Loading...");

  const std::string stamp = EventLog::FileStamp(t);
  EXPECT_EQ(ReadFile(dir.Path() / "log.txt"),
            "-=QUIRELLE=- log file\r\n\r\n\r\n" + stamp + "   \r\n" + stamp + "   \r\n" + stamp +
                "   Quirelle(1.0 b18) :: OpenGL \r\n" + stamp + "   Loading...\r\n");
  // The stamp is a date, a blank and a time.
  const std::size_t blank = stamp.find(' ');
  ASSERT_NE(blank, std::string::npos) << stamp;
  EXPECT_GT(blank, 0u) << stamp;
  EXPECT_LT(blank + 1, stamp.size()) << stamp;
  EXPECT_EQ(stamp.find(' ', blank + 1), std::string::npos) << stamp;
  ASSERT_EQ(tab.size(), 4u);
  EXPECT_EQ(tab[3], EventLog::TabStamp(t) + "   Loading...");
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(host.QuitRequests, 0);
}

// The file's stamp is the short date and the long time, the tab's the long time alone, as the
// time locale writes them: the C locale's, or another's.
TEST(EventLog, StampsFollowTheTimeLocale) {
  UtcClock utc;
  const std::time_t t = 1700000000;  // 14 November 2023, 22:13:20 UTC
  struct Case {
    test::MadeUpLocale locale;
    std::string file, tab;
  };
  std::vector<Case> cases = {{{"", "C"}, "11/14/23 22:13:20", "22:13:20"}};
  const test::MadeUpLocale& other = test::MadeUpTimeLocale();
  if (!other.Name.empty()) cases.push_back({other, "14.11.2023 22h13m20s", "22h13m20s"});
  for (const Case& c : cases) {
    test::ScopedTimeLocale locale(c.locale.Name, c.locale.Folder);
    ASSERT_TRUE(locale.Ok()) << c.locale.Name;
    TempDir dir;
    RecordingHost host;
    EventLog log(host, dir.Folder() + "log.txt");
    const std::vector<std::string>& tab = host.LogLines;
    log.SetClock([&] { return t; });
    log.LogEvent("Loading...");
    EXPECT_EQ(ReadFile(dir.Path() / "log.txt"), c.file + "   Loading...\r\n") << c.locale.Name;
    EXPECT_EQ(tab, std::vector<std::string>{c.tab + "   Loading..."}) << c.locale.Name;
  }
  if (other.Name.empty()) GTEST_SKIP() << "localedef could not make a second time locale";
}

TEST(EventLog, SecondRunAppendsToTheOldFile) {
  TempDir dir;
  RecordingHost host;
  {
    EventLog first(host, dir.Folder() + "log.txt");
    first.CreateLogFile();
    first.LogEvent("first run");
  }
  EventLog second(host, dir.Folder() + "log.txt");
  second.CreateLogFile();
  second.LogEvent("second run");
  const std::string text = ReadFile(dir.Path() / "log.txt");
  EXPECT_EQ(text.rfind("-=QUIRELLE=- log file", 0), 0u);
  EXPECT_EQ(text.find("-=QUIRELLE=- log file", 1), std::string::npos);
  EXPECT_LT(text.find("first run"), text.find("second run"));
}

TEST(EventLog, UnwritableFileAsksToQuitButStillFeedsTheTab) {
  TempDir dir;
  // A folder where the file should be: opening it for appending fails even for root.
  std::filesystem::create_directory(dir.Path() / "log.txt");
  RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  std::vector<std::string>& tab = host.LogLines;

  log.LogEvent("one");
  log.LogEvent("two");

  const std::string message =
      "No access to log file. Change attributes or rights for all QUIRELLE files.";
  EXPECT_EQ(host.Messages, (std::vector<std::string>{message, message}));
  EXPECT_EQ(host.QuitRequests, 2);
  ASSERT_EQ(tab.size(), 2u);
  EXPECT_NE(tab[1].find("   two"), std::string::npos);
}

TEST(EventLog, AFileMadeMeanwhileByAnotherRunIsNoFailure) {
  TempDir dir;
  // A link to a file not there yet: the check finds no file, and creating one finds the name
  // taken, as when another run starting at the same time makes the file between the two.
  std::filesystem::create_symlink(dir.Path() / "elsewhere.txt", dir.Path() / "log.txt");
  RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  log.CreateLogFile();
  log.LogEvent("started");
  EXPECT_FALSE(log.Failed());
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(host.QuitRequests, 0);
}

TEST(EventLog, LogFileThatCannotBeCreated) {
  TempDir dir;
  RecordingHost host;
  EventLog log(host, dir.Folder() + "missing-folder/log.txt");
  log.CreateLogFile();
  EXPECT_EQ(host.Messages, std::vector<std::string>{"Can not create log file!"});
  EXPECT_EQ(host.QuitRequests, 1);
}

}  // namespace
}  // namespace qe
