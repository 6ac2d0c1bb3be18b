// The small windows: the loading splash, the About window, the low frame-rate warning and the
// online manual.

#include <gtest/gtest.h>
#include <wx/eventfilter.h>

#include "app/system_facts.h"
#include "ui/main_menu.h"
#include "ui/splash_form.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

class SmallWindowsTest : public test::DesktopFixture {
 protected:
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
  SplashWatch() { wxEvtHandler::AddFilter(this); }
  ~SplashWatch() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr) return Event_Skip;
    auto* splash = dynamic_cast<Tstatusform*>(window);
    if (splash == nullptr || event.GetEventType() != wxEVT_SHOW) return Event_Skip;
    const std::string what = static_cast<wxShowEvent&>(event).IsShown() ? "show" : "hide";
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
  EXPECT_EQ(watch.seen.front().Strip, 0);
  EXPECT_EQ(watch.seen.front().Size, wxSize(399, 251));
  EXPECT_EQ(watch.seen.back().What, "hide");
  // Every main picture of the new cover stepped the bar.
  const auto& last = watch.seen.back();
  EXPECT_GE(last.Position, 4);
  EXPECT_EQ(last.Maximum, 10);
  EXPECT_EQ(last.Strip, SplashStripWidth(last.Position, last.Maximum));
}

}  // namespace
}  // namespace qe
