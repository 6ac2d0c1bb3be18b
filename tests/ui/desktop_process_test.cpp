// The built program as the user starts it: how it ends, and what it says without a display.

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>

#include "app/program_folder.h"
#include "ui/desktop.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder())); }

  // Starts the program on the demo cover and waits for its main window; 0 when it never came.
  unsigned long StartDesktop(test::DesktopProcess& process) {
    unsigned long window = 0;
    const bool shown = test::WaitFor([&] {
      const std::string log = test::ReadFile(home_.Path() / "log.txt");
      if (log.find("Showing main windows.") == std::string::npos) return false;
      window = test::FindProcessWindow(process.Pid(), "Quirelle(");
      if (window == 0) window = test::FindProcessWindow(process.Pid(), "BOOK :: OpenGl");
      return window != 0;
    });
    return shown ? window : 0;
  }

  // The text is that line and its line end, nothing else: no toolkit warnings.
  static void ExpectOneLine(const std::string& text, const std::string& line) {
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.substr(0, text.size() - 1), line);
  }

  std::string Log() const { return test::ReadFile(home_.Path() / "log.txt"); }

  test::TempDir home_;
};

TEST_F(ProcessTest, EscapeEndsTheProgramWithStatusZero) {
  test::DesktopProcess process({"--home", home_.Folder(), "demo.qe"});
  const unsigned long window = StartDesktop(process);
  ASSERT_NE(window, 0u) << process.ErrorOutput();
  test::FocusXWindow(window);
  wxUIActionSimulator().Char(WXK_ESCAPE);
  EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();

  // Start-up made the cover file type known to the desktop, for this executable.
  const char* data = std::getenv("XDG_DATA_HOME");
  ASSERT_NE(data, nullptr);
  const std::string entry =
      test::ReadFile(std::filesystem::path(data) / "applications/quirelle.desktop");
  EXPECT_NE(entry.find("Exec=" + std::filesystem::canonical(QUIRELLE_EXE).string() + " %f"),
            std::string::npos)
      << entry;
  const std::string log = Log();
  EXPECT_LT(log.find("Loading was completed."), log.find("Registering file type .QE"));
  EXPECT_LT(log.find("Registering file type .QE"), log.find("First Activation in progress."));
}

TEST_F(ProcessTest, TheCloseBoxEndsTheProgramWithStatusZero) {
  test::DesktopProcess process({"--home", home_.Folder()});
  const unsigned long window = StartDesktop(process);
  ASSERT_NE(window, 0u) << process.ErrorOutput();
  test::CloseXWindow(window);
  EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();
}

// File, then up past the top to the last entry: "Exit".
TEST_F(ProcessTest, ExitFromTheFileMenuLogsAndEndsWithStatusZero) {
  test::DesktopProcess process({"--home", home_.Folder(), "demo.qe"});
  const unsigned long window = StartDesktop(process);
  ASSERT_NE(window, 0u) << process.ErrorOutput();
  test::FocusXWindow(window);
  wxUIActionSimulator keys;
  keys.Char(WXK_F10);
  keys.Char(WXK_UP);
  keys.Char(WXK_RETURN);
  EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();
  const std::string log = Log();
  EXPECT_NE(log.find("   Exit.QUIRELLE\r\n"), std::string::npos);
}

TEST_F(ProcessTest, WithoutADisplayItPointsToTheCommands) {
  test::DesktopProcess process({"--home", home_.Folder(), "demo.qe"}, false);
  EXPECT_EQ(process.Wait(), 1);
  ExpectOneLine(process.ErrorOutput(), kNoDisplayMessage);
}

TEST_F(ProcessTest, ADisplayThatCantBeOpenedIsNoDisplay) {
  test::ScopedEnv display("DISPLAY", ":4093");
  test::DesktopProcess process({"--home", home_.Folder()});
  EXPECT_EQ(process.Wait(), 1);
  ExpectOneLine(process.ErrorOutput(), kNoDisplayMessage);
}

}  // namespace
}  // namespace qe
