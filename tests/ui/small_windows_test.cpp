// The small windows: the loading splash, the About window, the low frame-rate warning and the
// online manual.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/hyperlink.h>

#include <filesystem>
// After the common declarations it builds on.
#include <wx/generic/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "app/system_facts.h"
#include "ui/about_form.h"
#include "ui/low_fps_form.h"
#include "ui/main_menu.h"
#include "ui/splash_form.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

class SmallWindowsTest : public test::DesktopFixture {
 protected:
  // Sends a menu command straight to the frame. The assertion fails when nothing handles that id.
  void Click(int id) {
    wxCommandEvent click(wxEVT_MENU, id);
    ASSERT_TRUE(frame_->ProcessWindowEvent(click));
  }
};

// Sees the splashes' showing and hiding as they happen.
class SplashWatch : public wxEventFilter {
 public:
  struct Seen {
    std::string What;  // "show" or "hide"
    int Position;
    int Maximum;
    int Strip;
    wxSize Size;
  };
  // The filter is registered globally for the watch's lifetime, so it sees only events raised
  // while it is in scope.
  SplashWatch() { wxEvtHandler::AddFilter(this); }
  ~SplashWatch() override { wxEvtHandler::RemoveFilter(this); }
  // Records only wxEVT_SHOW events whose object is a Tstatusform. Every path returns Event_Skip,
  // so the events carry on as usual.
  int FilterEvent(wxEvent& event) override {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr) return Event_Skip;
    auto* splash = dynamic_cast<Tstatusform*>(window);
    if (splash == nullptr || event.GetEventType() != wxEVT_SHOW) return Event_Skip;
    const std::string what = static_cast<wxShowEvent&>(event).IsShown() ? "show" : "hide";
    // Position, maximum, strip width and size are taken at the moment of each show or hide.
    seen.push_back(
        {what, splash->Position(), splash->Maximum(), splash->StripWidth(), splash->GetSize()});
    return Event_Skip;
  }
  std::vector<Seen> seen;
};

TEST_F(SmallWindowsTest, NewShowsStepsAndHidesTheSplash) {
  Start(std::nullopt);
  // Start-up's splash is gone once its models are loaded.
  EXPECT_EQ(frame_->host().Splash(), nullptr);

  SplashWatch watch;
  Click(kNew1);
  EXPECT_EQ(frame_->host().Splash(), nullptr);
  ASSERT_GE(watch.seen.size(), 2u);
  EXPECT_EQ(watch.seen.front().What, "show");
  // The splash first appears with an empty strip at its fixed size.
  EXPECT_EQ(watch.seen.front().Strip, 0);
  EXPECT_EQ(watch.seen.front().Size, wxSize(399, 251));
  EXPECT_EQ(watch.seen.back().What, "hide");
  // Every main picture of the new cover stepped the bar.
  const auto& last = watch.seen.back();
  EXPECT_GE(last.Position, 4);
  EXPECT_EQ(last.Maximum, 10);
  // The final strip must be exactly what SplashStripWidth gives for the last position and maximum.
  EXPECT_EQ(last.Strip, SplashStripWidth(last.Position, last.Maximum));
}

TEST_F(SmallWindowsTest, AboutLogsShowsTheFactsAndClosesOnAClick) {
  Start(std::nullopt);
  Tabout* about = frame_->About();
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->IsShown());
  // A counter that runs 1 000 000 000 ticks in the half second: 2000 MHz, without the wait.
  std::vector<std::uint64_t> ticks = {5, 1'000'000'005};
  // The wait callback records the requested milliseconds instead of sleeping, which is why waited
  // must hold exactly 10 and 500.
  std::vector<int> waited;
  about->SetClockSource(
      [&] {
        const std::uint64_t tick = ticks.front();
        if (ticks.size() > 1) ticks.erase(ticks.begin());
        return tick;
      },
      [&](int ms) { waited.push_back(ms); });

  Click(kAbout2);
  EXPECT_EQ(LogTabMessages().back(), "Showing \"About\" window");
  EXPECT_TRUE(about->IsShown());
  EXPECT_EQ(about->GetTitle(), "About Quirelle");
  EXPECT_EQ(about->GetClientSize(), wxSize(400, 270));
  EXPECT_EQ(about->Label1->GetLabel(), "Version 1.0 b18");
  EXPECT_TRUE(about->Label1->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
  const auto megabytes = TotalMemoryMb();
  ASSERT_TRUE(megabytes.has_value());
  EXPECT_EQ(about->Label6->GetLabel().utf8_string(), MemoryLabel(*megabytes));
  EXPECT_EQ(about->Label7->GetLabel().utf8_string(), CpuLabel(2000));
  EXPECT_EQ(waited, (std::vector<int>{10, 500}));
  EXPECT_FALSE(about->Label4->GetLabel().empty());
  EXPECT_EQ(about->Label3->GetNormalColour(), wxColour(0, 0, 128));
  // Every text fits its label.
  for (const wxStaticText* label : {about->Label1, about->Label4, about->Label6, about->Label7})
    EXPECT_GE(label->GetSize().x, label->GetBestSize().x) << label->GetLabel();

  // The link goes to the browser.
  wxHyperlinkEvent link(about->Label3, about->Label3->GetId(), about->Label3->GetURL());
  // The event is processed directly, and the fixture's dialogs_ records each address it would open
  // instead of opening it.
  about->Label3->GetEventHandler()->ProcessEvent(link);
  ASSERT_EQ(dialogs_->Opened.size(), 1u);
  EXPECT_EQ(dialogs_->Opened[0], about->Label3->GetURL().utf8_string());

  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetEventObject(about->Image1);
  // A left click on the picture hides the window. The same window is kept for the next time.
  about->Image1->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(about->IsShown());
  // It stays for the next time.
  EXPECT_EQ(frame_->About(), about);
}

TEST_F(SmallWindowsTest, LowFrameRateWindowOpensTheChosenMakersDriverPage) {
  Start(std::nullopt);
  TLowFPSform* warning = frame_->LowFps();
  ASSERT_NE(warning, nullptr);
  // A loaded machine may draw slowly enough for the frame to have raised it already.
  warning->Hide();
  frame_->host().ShowLowFrameRateWindow();
  EXPECT_TRUE(warning->IsShown());
  EXPECT_EQ(warning->GetTitle(), "Download Drivers :: LOW FPS ");

  std::vector<std::string> texts;
  // Static texts are gathered in child order, which the expected list follows.
  for (const wxWindow* child : warning->GetChildren())
    if (const auto* label = dynamic_cast<const wxStaticText*>(child))
      texts.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "You do not use all potential of your video card.",
                       "Install LATEST drivers and use full power of your graphics system.",
                       "Select your video card manufacturer:",
                       "and click next button to open site to download drivers:"}));
  const std::vector<std::pair<wxRadioButton*, std::string>> radios = {
      {warning->RadioButton5, "NVIDIA ( TNT2, GeForce256,2,3,4,FX)  Detonator drivers"},
      {warning->RadioButton6, "ATI (Radeon 7000,7500,8000,8500,9700 and so on) Catalyst drivers"},
      {warning->RadioButton7, "Matrox (Matrox Parhelia, Millennium G550) "},
      {warning->RadioButton8, "Other manufacturer "},
  };
  for (const auto& [radio, caption] : radios) EXPECT_EQ(radio->GetLabel().utf8_string(), caption);
  EXPECT_TRUE(warning->RadioButton5->GetValue());
  EXPECT_EQ(warning->Button1->GetLabel(), "NEXT >>");

  // Choosing the second maker before pressing the button checks that the page follows the choice.
  // The window hides once the page opens.
  warning->RadioButton6->SetValue(true);
  wxCommandEvent next(wxEVT_BUTTON, warning->Button1->GetId());
  next.SetEventObject(warning->Button1);
  warning->Button1->GetEventHandler()->ProcessEvent(next);
  EXPECT_EQ(dialogs_->Opened,
            (std::vector<std::string>{"https://www.amd.com/en/support/linux-drivers"}));
  EXPECT_FALSE(warning->IsShown());
}

TEST_F(SmallWindowsTest, OnlineManualOpensTheBuiltManualPage) {
  Start(std::nullopt);
  Click(kUsermanual1);
  ASSERT_EQ(dialogs_->Opened.size(), 1u);
  const std::string address = dialogs_->Opened[0];
  EXPECT_EQ(LogTabMessages().back(), "Executing link: " + address);
  // rfind from position 0 only matches at the start, so this checks the prefix.
  ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
  // The path that remains must be the manual built into the build folder's doc directory.
  const std::filesystem::path page = address.substr(std::string("file://").size());
  EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
  EXPECT_EQ(page, std::filesystem::path(QUIRELLE_BUILD_DIR) / "doc" / "manual.html");
  EXPECT_NE(test::ReadFile(page).find("<title>Quirelle user manual</title>"), std::string::npos);
}

}  // namespace
}  // namespace qe
