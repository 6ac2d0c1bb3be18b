// Screenshots and "Export...": the frame the window shows, read back, in the files the user gets.

#include <gtest/gtest.h>
#include <wx/glcanvas.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "codecs/picture_file.h"
#include "output/export_picture.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

class OutputTest : public test::DesktopFixture {
 protected:
  // The keyboard goes to the picture, as after a click on it.
  void FocusPicture() {
    frame_->Raise();
    frame_->Canvas()->SetFocus();
    ASSERT_TRUE(test::WaitFor([this] { return wxWindow::FindFocus() == frame_->Canvas(); }));
  }

  void Export() {
    wxCommandEvent click(wxEVT_MENU, kExport1);
    frame_->Export1Click(click);
  }

  bool Logged(const std::string& message) const {
    const std::vector<std::string> log = LogTabMessages();
    return std::find(log.begin(), log.end(), message) != log.end();
  }
};

// Typed while the frames keep coming: the keys are not starved by the continuous redraw.
TEST_F(OutputTest, TheSKeyTakesNumberedScreenshotsWhileFramesGoOn) {
  Start(std::string("demo.qe"));
  WaitSettled();
  FocusPicture();
  const fs::path shots = home_.Path() / "ScreenShots";
  wxUIActionSimulator keys;
  for (const char* name : {"ss1.jpg", "ss2.jpg"}) {
    const std::uint64_t before = frame_->FramesDrawn();
    keys.Char('s');
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(shots / name); })) << name;
    // Frames were drawn while the key waited its turn, and go on.
    WaitFrames(2);
    EXPECT_GT(frame_->FramesDrawn(), before + 1);
    const Bitmap shot = ReadJpeg((shots / name).string());
    EXPECT_EQ(shot.Width, frame_->program().ClientWidth);
    EXPECT_EQ(shot.Height, frame_->program().ClientHeight);
    EXPECT_TRUE(Logged("-> " + (shots / name).string()));
  }
  EXPECT_FALSE(fs::exists(shots / "ss3.jpg"));
  EXPECT_TRUE(Logged("Taking screenshot..."));
}

TEST_F(OutputTest, EscapeClosesTheMainWindow) {
  Start(std::nullopt);
  FocusPicture();
  wxUIActionSimulator().Char(WXK_ESCAPE);
  ASSERT_TRUE(test::WaitFor([] { return wxTopLevelWindows.IsEmpty(); }));
  frame_ = nullptr;
}

// Lossless kinds show that the file holds exactly the frame: the clock stands still and opening
// the cover stopped the rotation, so every frame is the same.
TEST_F(OutputTest, ExportWritesTheFrameShownUnderTheNameTheFilterGives) {
  Start(std::string("demo.qe"), 500);
  WaitSettled();
  const Bitmap shown = frame_->CaptureFrame();
  const std::string folder = home_.Folder() + "export/";
  struct Case {
    const char* chosen;
    int filter;
    const char* written;
  };
  const Case cases[] = {
      {"cover", 1, "cover.bmp"},
      {"cover.jpg", 2, "cover.jpg.png"},
      {"Cover.PNG", 2, "Cover.PNG"},
      {"cover", 0, "cover.jpg"},
  };
  for (const Case& c : cases) {
    dialogs_->Answers.push_back(ChosenFile{folder + c.chosen, c.filter});
    Export();
    const std::string written = folder + c.written;
    ASSERT_TRUE(fs::exists(written)) << written;
    EXPECT_TRUE(Logged("Export to " + written));
    if (c.filter == 1) {
      const std::vector<std::uint8_t> bmp = EncodeBmp(shown, written);
      EXPECT_EQ(test::ReadFile(written), std::string(bmp.begin(), bmp.end()));
      continue;
    }
    const Bitmap file = ReadPicture(written);
    ASSERT_EQ(file.Width, shown.Width) << written;
    ASSERT_EQ(file.Height, shown.Height) << written;
    // JPEG is lossy; PNG holds the frame itself.
    if (c.filter == 2) {
      EXPECT_EQ(file.Pixels, shown.Pixels) << written;
    }
  }
  ASSERT_EQ(dialogs_->Asked.size(), std::size(cases));
  EXPECT_EQ(dialogs_->Asked[0].Kind, "save");
  EXPECT_EQ(dialogs_->Asked[0].Filter,
            "JPEG Image File (*.jpg)|*.jpg|Bitmap|*.bmp|PNG Image File (*.png)|*.png");
  EXPECT_EQ(dialogs_->Asked[0].Folder, folder);
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();
}

// The Main Control window is out of the way while the frame is taken and comes back as it was,
// also when the file can't be written; a hidden one stays hidden.
TEST_F(OutputTest, ExportPutsTheToolWindowBackAsItWasEvenAfterAFailure) {
  Start(std::string("demo.qe"));
  TForm1* control = frame_->MainControl();
  std::vector<bool> shown;
  control->Bind(wxEVT_SHOW, [&shown](wxShowEvent& event) {
    shown.push_back(event.IsShown());
    event.Skip();
  });

  const std::string missing = home_.Folder() + "nowhere/cover.bmp";
  dialogs_->Answers.push_back(ChosenFile{missing, 1});
  Export();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  EXPECT_TRUE(control->IsShown());
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_NE(dialogs_->Messages[0].find(missing), std::string::npos) << dialogs_->Messages[0];
  EXPECT_FALSE(fs::exists(missing));

  control->Hide();
  shown.clear();
  dialogs_->Answers.push_back(ChosenFile{home_.Folder() + "export/hidden", 0});
  Export();
  EXPECT_FALSE(control->IsShown());
  EXPECT_TRUE(fs::exists(home_.Path() / "export/hidden.jpg"));

  // Cancelled: nothing is written or logged.
  const std::size_t lines = LogTabMessages().size();
  Export();
  EXPECT_EQ(LogTabMessages().size(), lines);
}

}  // namespace
}  // namespace qe
