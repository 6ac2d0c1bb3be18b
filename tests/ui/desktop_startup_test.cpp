// Start-up of the desktop: the log lines in their order, the windows' places, the first frames
// and the title line.

#include <gtest/gtest.h>
#include <wx/glcanvas.h>

#include <algorithm>
#include <cctype>

#include "app/show_status.h"
#include "ui/main_control.h"
#include "ui/program_icon.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

using StartupTest = test::DesktopFixture;

TEST_F(StartupTest, LogsEachStepInOrderAndOpensTheCommandLineCover) {
  Start(std::string("/not/this/folder/demo.qe"));
  const std::vector<std::string> log = LogTabMessages();
  const std::string cover = home_.Folder() + "books/demo.qe";
  // The steps that must come in this order; other lines lie between them.
  const std::vector<std::string> steps = {
      "",
      "",
      "Quirelle(1.0 b18) :: OpenGL ",
      "Loading...",
      "Setting pixel format",
      "Loading Configuration file:" + home_.Folder() + "quirelle.cfg",
      "Color buffer: 32",
      "Z buffer: 24",
      "Accumulative buffer: 64",
      "Stencil buffer: 8",
      "Processing textures and models...",
      "Loading was completed.",
      "First Activation in progress.",
      "Open book from command line:",
      cover,
      "Open cover from " + cover,
      "Loading finished, Now Saving it to CURRENT work DIR",
      "Showing main windows.",
  };
  auto at = log.begin();
  for (const std::string& step : steps) {
    at = std::find(at, log.end(), step);
    ASSERT_NE(at, log.end()) << "missing or out of order: \"" << step << "\"";
    ++at;
  }
  // The first six lines come one after the other.
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
            std::vector<std::string>(steps.begin(), steps.begin() + 6));
  // The display gives the format the configuration asks for.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ERROR: Can't set pixel format."), 0);
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();

  // The log file holds the same lines.
  const std::string file = test::ReadFile(home_.Path() / "log.txt");
  EXPECT_EQ(file.rfind("-=QUIRELLE=- log file\r\n\r\n\r\n", 0), 0u);
  EXPECT_NE(file.find("   Showing main windows.\r\n"), std::string::npos);
}

// A display that can't give what quirelle.cfg asks for gets the closest it can, and says so once.
TEST_F(StartupTest, AFormatTheDisplayCantGiveFallsBackAndIsLogged) {
  test::WriteFile(home_.Path() / "quirelle.cfg", "\n\n\n\n24\n255\n255\n255\n");
  Start(std::nullopt);
  const std::vector<std::string> log = LogTabMessages();
  EXPECT_EQ(std::count(log.begin(), log.end(), "ERROR: Can't set pixel format."), 1);
  const auto error = std::find(log.begin(), log.end(), "ERROR: Can't set pixel format.");
  EXPECT_LT(std::find(log.begin(), log.end(), "Stencil buffer: 255"), error);
  EXPECT_LT(error, std::find(log.begin(), log.end(), "Processing textures and models..."));
  WaitFrames(2);
}

TEST_F(StartupTest, PlacesTheWindowsAndShowsThePicture) {
  Start(std::string("demo.qe"));
  WaitSettled();
  EXPECT_EQ(frame_->GetPosition(), wxPoint(0, 0));
  // The cover gives the main window its size.
  EXPECT_EQ(frame_->GetSize(), wxSize(1024, 768));
  EXPECT_EQ(static_cast<int>(frame_->GetIcons().GetIconCount()), kProgramIconCount);
  const wxSize client = frame_->Canvas()->GetClientSize();
  EXPECT_EQ(frame_->program().ClientWidth, client.x);
  EXPECT_EQ(frame_->program().ClientHeight, client.y);

  TForm1* control = frame_->MainControl();
  EXPECT_TRUE(control->IsShown());
  EXPECT_EQ(control->GetTitle(), "Main Control...");
  const wxSize screen = wxGetDisplaySize();
  EXPECT_EQ(control->GetPosition(), wxPoint(screen.x - control->GetSize().x, 0));

  // The picture: the demo's marble table and background fill the window, not the clear colour.
  const Bitmap picture = frame_->CaptureFrame();
  ASSERT_EQ(picture.Width, client.x);
  ASSERT_EQ(picture.Height, client.y);
  const std::uint8_t* centre = picture.Row(picture.Height / 2) + 3 * (picture.Width / 2);
  EXPECT_FALSE(centre[0] == centre[1] && centre[1] == centre[2] && centre[0] == 255);
}

TEST_F(StartupTest, TheTitleShowsTheFrameRateOnceASecondHasPassed) {
  // On a loaded machine the first second may pass before Start returns: only the rate is waited
  // for, not the plain title before it.
  Start(std::nullopt);
  ASSERT_TRUE(test::WaitFor([this] { return frame_->GetTitle() != "BOOK :: OpenGl"; }));
  const Program& program = frame_->program();
  const std::string title = frame_->GetTitle().utf8_string();
  const std::string prefix = StatusTitle(program.ClientWidth, program.ClientHeight, "");
  ASSERT_EQ(title.rfind(prefix, 0), 0u) << title;
  const std::string rate = title.substr(prefix.size());
  ASSERT_EQ(rate.rfind(" FPS : ", 0), 0u) << title;
  const std::string digits = rate.substr(7);
  EXPECT_FALSE(digits.empty()) << title;
  EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](unsigned char c) {
    return std::isdigit(c) != 0;
  })) << title;
  EXPECT_EQ(prefix, "Quirelle(1.0 b18) :: OpenGL  // " + std::to_string(program.ClientWidth) + "x" +
                        std::to_string(program.ClientHeight) + " // ");
}

}  // namespace
}  // namespace qe
