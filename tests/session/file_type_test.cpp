// The cover file type written for the desktop: what the two files say, that they are written
// only when they change, and the report when they can't be.

#include "session/file_type.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

class FileTypeTest : public ::testing::Test {
 protected:
  test::TempDir home_;
  test::TempDir data_;
  test::RecordingHost host_;
  Program program_{host_, home_.Folder()};
};

TEST_F(FileTypeTest, WritesTheTypeAndTheEntryOnceAndRewritesOnlyWhatChanged) {
  ASSERT_TRUE(RegisterFileType(program_, "/opt/quirelle/quirelle", data_.Folder()));
  const fs::path mime = data_.Path() / "mime/packages/quirelle.xml";
  const fs::path desktop = data_.Path() / "applications/quirelle.desktop";
  const std::string type = test::ReadFile(mime);
  EXPECT_NE(type.find("<mime-type type=\"application/x-quirelle-cover\">"), std::string::npos);
  EXPECT_NE(type.find("<glob pattern=\"*.qe\"/>"), std::string::npos);
  const std::string entry = test::ReadFile(desktop);
  EXPECT_NE(entry.find("\nExec=/opt/quirelle/quirelle %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nMimeType=application/x-quirelle-cover;\n"), std::string::npos);
  // It hides the installed entry of the same name, so it must not lose the installed icon.
  EXPECT_NE(entry.find("\nIcon=quirelle\n"), std::string::npos) << entry;
  EXPECT_EQ(host_.Logged, std::vector<std::string>{"Registering file type .QE"});
  EXPECT_TRUE(host_.Messages.empty());

  // The same start again leaves both files alone; another executable changes the entry only.
  const auto mimeTime = fs::last_write_time(mime);
  const auto entryTime = fs::last_write_time(desktop);
  fs::last_write_time(mime, mimeTime - std::chrono::hours(1));
  fs::last_write_time(desktop, entryTime - std::chrono::hours(1));
  ASSERT_TRUE(RegisterFileType(program_, "/opt/quirelle/quirelle", data_.Folder()));
  EXPECT_EQ(fs::last_write_time(mime), mimeTime - std::chrono::hours(1));
  EXPECT_EQ(fs::last_write_time(desktop), entryTime - std::chrono::hours(1));
  ASSERT_TRUE(RegisterFileType(program_, "/usr/bin/quirelle", data_.Folder()));
  EXPECT_EQ(fs::last_write_time(mime), mimeTime - std::chrono::hours(1));
  EXPECT_NE(test::ReadFile(desktop).find("\nExec=/usr/bin/quirelle %f\n"), std::string::npos);
}

TEST(DesktopEntry, QuotesAnExecutableWithReservedCharacters) {
  struct Case {
    const char* path;
    const char* exec;
  };
  const Case cases[] = {
      {"/usr/bin/quirelle", "Exec=/usr/bin/quirelle %f"},
      {"/home/a b/quirelle", "Exec=\"/home/a b/quirelle\" %f"},
      {"/home/$x/quirelle", "Exec=\"/home/\\\\$x/quirelle\" %f"},
      {"/home/100%/quirelle", "Exec=/home/100%%/quirelle %f"},
      {"/home/a\"b/quirelle", "Exec=\"/home/a\\\\\"b/quirelle\" %f"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(DesktopEntry(c.path).find(std::string("\n") + c.exec + "\n"), std::string::npos)
        << c.path << "\n"
        << DesktopEntry(c.path);
  }
}

TEST_F(FileTypeTest, AFolderThatCantBeWrittenIsReportedAndStartUpGoesOn) {
  // A file where the folders should go: even root can't make folders under it.
  test::WriteFile(data_.Path() / "mime", "not a folder");
  EXPECT_FALSE(RegisterFileType(program_, "/usr/bin/quirelle", data_.Folder()));
  const std::string message = "Can't modify regestry to register file accociation for QE files.";
  EXPECT_EQ(host_.Messages, std::vector<std::string>{message});
  EXPECT_EQ(host_.Logged,
            (std::vector<std::string>{"Registering file type .QE", "FAILED", message}));
  EXPECT_FALSE(fs::exists(data_.Path() / "applications"));
}

}  // namespace
}  // namespace qe
