// The window shows the picture the headless renderer makes of the same cover, size, passes, seed
// and clock: the same pixels, for a normal and for a high-quality frame.

#include <gtest/gtest.h>
#include <wx/tglbtn.h>

#include <filesystem>
#include <thread>

#include "app/program.h"
#include "codecs/picture_file.h"
#include "codecs/rgba_png.h"
#include "render/random_rotation.h"
#include "render/reference_picture.h"
#include "session/headless_host.h"
#include "session/render_cover.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/ui_support.h"
#include "ui/view_control.h"

namespace qe {
namespace {

constexpr std::uint32_t kClock = 1234;
constexpr std::uint32_t kSeed = UniformRandom::kDefaultSeed;

class PictureTest : public test::DesktopFixture {
 protected:
  // The cover the window shows, rendered headless in the same program folder. On a thread of
  // its own: a thread that has the window's context current can't take an off-screen one.
  Bitmap HeadlessPicture(int passes) {
    const Program& shown = frame_->program();
    CoverRenderOptions options;
    options.Size = PictureSize{shown.ClientWidth, shown.ClientHeight};
    options.Passes = passes;
    options.Seed = kSeed;
    const tCover cover = shown.Cover;
    Bitmap picture;
    std::string failure;
    std::thread render([&] {
      HeadlessHost host("render");
      host.FreezeTicks(kClock);
      Program program(host, home_.Folder());
      try {
        picture = RenderCover(program, cover, options);
      } catch (const Error& error) {
        failure = error.what();
      }
    });
    render.join();
    EXPECT_EQ(failure, "");
    return picture;
  }

  // Equal pixel for pixel; otherwise both pictures and their difference are left for a look.
  static void ExpectSamePicture(const Bitmap& window, const Bitmap& headless,
                                const std::string& name) {
    ASSERT_EQ(window.Width, headless.Width);
    ASSERT_EQ(window.Height, headless.Height);
    const test::PictureDifference difference = test::ComparePictures(window, headless, 0);
    if (difference.Over == 0) return;
    const std::string folder = test::FailedPictureFolder();
    std::filesystem::create_directories(folder);
    WritePicture(folder + name + ".window.png", window);
    WritePicture(folder + name + ".headless.png", headless);
    WritePicture(folder + name + ".difference.png", test::DifferencePicture(window, headless, 0));
    ADD_FAILURE() << difference.Over << " pixels differ, by up to " << difference.Largest
                  << "; see " << folder << name << ".*.png";
  }
};

TEST_F(PictureTest, ANormalFrameIsTheHeadlessPicture) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  // Opening the cover stopped the rotation: frames repeat.
  const Bitmap window = frame_->CaptureFrame();
  ExpectSamePicture(window, HeadlessPicture(0), "window_normal");
}

TEST_F(PictureTest, AHighQualityFrameIsTheHeadlessPictureAndStaysShown) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  // However many frames came before, the random source stands where a fresh start leaves it,
  // as it does for the headless renderer.
  Renderer& renderer = frame_->session().Frame();
  renderer.Random.Seed(kSeed);
  renderer.Rotation = RandomRotation::Start(renderer.Random);
  tCover& cover = frame_->program().Cover;
  cover.QualityPasses = 8;
  cover.HighQuality = 1;
  cover.HighQualityDone = 0;

  const Bitmap window = frame_->CaptureFrame();
  EXPECT_TRUE(cover.HighQualityDone);
  ExpectSamePicture(window, HeadlessPicture(8), "window_high_quality");
  // The Main Control window, right of the picture, was left where it was.
  EXPECT_TRUE(frame_->MainControl()->IsShown());

  // The frames that follow show the finished picture, unchanged.
  WaitFrames(3);
  ExpectSamePicture(frame_->CaptureFrame(), window, "window_high_quality_kept");
}

TEST_F(PictureTest, AResizedWindowDrawsAtItsNewSize) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  frame_->SetClientSize(640, 400);
  ASSERT_TRUE(test::WaitFor([this] {
    return frame_->program().ClientWidth == 640 && frame_->program().ClientHeight == 400;
  }));
  WaitFrames(2);
  ExpectSamePicture(frame_->CaptureFrame(), HeadlessPicture(0), "window_resized");
}

// "Autosize output window" gives the drawing area the background picture's size.
TEST_F(PictureTest, AutosizeGivesTheDrawingAreaThePicturesSize) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  Program& program = frame_->program();
  program.Cover.BackPictureWidth = 800;
  program.Cover.BackPictureHeight = 500;
  program.Flags.AutosizeRequest = true;
  ASSERT_TRUE(test::WaitFor([&] {
    return !program.Flags.AutosizeRequest && program.ClientWidth == 800 &&
           program.ClientHeight == 500;
  }));
  WaitFrames(2);
  EXPECT_EQ(frame_->CaptureFrame().Width, 800);
}

// A high-quality picture hides the Main Control window where it would lie over the picture.
TEST_F(PictureTest, AHighQualityPictureMovesTheToolWindowsOutOfTheWayAndSelectsTheCamera) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  frame_->MainControl()->Move(200, 0);
  frame_->ViewControl()->Move(0, 300);
  frame_->ViewControl()->ToolButtonClick(static_cast<int>(ToolMode::Scale));
  ASSERT_EQ(frame_->program().Tool, ToolMode::Scale);
  tCover& cover = frame_->program().Cover;
  cover.HighQuality = 1;
  cover.HighQualityDone = 0;
  frame_->CaptureFrame();
  EXPECT_FALSE(frame_->MainControl()->IsShown());
  EXPECT_FALSE(frame_->ViewControl()->IsShown());
  EXPECT_EQ(frame_->program().Tool, ToolMode::Camera);
  EXPECT_TRUE(static_cast<wxToggleButtonBase*>(frame_->ViewControl()->Button(0))->GetValue());

  // A double-click brings both back while the picture is shown.
  wxMouseEvent click(wxEVT_LEFT_DCLICK);
  frame_->Canvas()->ProcessWindowEvent(click);
  wxMouseEvent release(wxEVT_LEFT_UP);
  frame_->Canvas()->ProcessWindowEvent(release);
  EXPECT_TRUE(frame_->ViewControl()->IsShown());
  EXPECT_TRUE(frame_->MainControl()->IsShown());
}

// Export at a size of its own, smoothed, and with a transparent background: the picture
// `render` draws with the same options, and the window goes on showing its own frame.
TEST_F(PictureTest, AnExportWithOptionsIsTheHeadlessPicture) {
  Start(std::string("demo.qe"), kClock);
  WaitSettled();
  const Bitmap before = frame_->CaptureFrame();
  const Program& shown = frame_->program();
  const std::string folder = home_.Folder() + "export/";
  dialogs_->Answers.push_back(ChosenFile{folder + "clear", 2});
  dialogs_->Looks.push_back(ExportLook{320, 240, 2, true});
  dialogs_->Answers.push_back(ChosenFile{folder + "large", 2});
  dialogs_->Looks.push_back(ExportLook{400, 300, 1, false});
  for (int k = 0; k < 2; ++k) {
    wxCommandEvent click(wxEVT_MENU, kExport1);
    frame_->Export1Click(click);
  }
  ASSERT_EQ(dialogs_->LooksAsked.size(), 2u);
  EXPECT_EQ(dialogs_->LooksAsked[0].Width, shown.ClientWidth);
  EXPECT_EQ(dialogs_->LooksAsked[0].Height, shown.ClientHeight);
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();

  CoverRenderOptions options;
  options.Seed = kSeed;
  options.Smoothing = 2;
  options.Size = PictureSize{320, 240};
  const tCover cover = shown.Cover;
  RgbaBitmap clear;
  Bitmap large;
  std::thread render([&] {
    HeadlessHost host("render");
    host.FreezeTicks(kClock);
    Program program(host, home_.Folder());
    CoverRenderer renderer(program);
    renderer.Load(cover, options);
    clear = renderer.DrawTransparent();
    options.Smoothing = 1;
    options.Size = PictureSize{400, 300};
    renderer.Load(cover, options);
    large = renderer.Draw();
  });
  render.join();

  const RgbaBitmap file = ReadRgbaPng(folder + "clear.png");
  ASSERT_EQ(file.Width, 320);
  ASSERT_EQ(file.Height, 240);
  EXPECT_TRUE(file.Pixels == clear.Pixels);
  // Where the background was: clear, but for the smoothing's faint ringing.
  EXPECT_LT(file.Pixels[3], 8) << "the top left corner";
  ExpectSamePicture(ReadPicture(folder + "large.png"), large, "export_large");
  // The window's own frame is as it was.
  ExpectSamePicture(frame_->CaptureFrame(), before, "after_export");

  // Too large to draw: said, and nothing written.
  dialogs_->Answers.push_back(ChosenFile{folder + "huge", 2});
  dialogs_->Looks.push_back(ExportLook{5000, 4000, 2, false});
  wxCommandEvent click(wxEVT_MENU, kExport1);
  frame_->Export1Click(click);
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_NE(dialogs_->Messages[0].find("8192"), std::string::npos) << dialogs_->Messages[0];
  EXPECT_FALSE(std::filesystem::exists(folder + "huge.png"));
}

}  // namespace
}  // namespace qe
