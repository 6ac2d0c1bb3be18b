/*
 * Builds the View Control tool window by absolute placement: five toggle tool buttons, six
 * preset-view buttons, two separator lines, two small rotation check boxes and a zoom slider over
 * the rest of the bar. Each user action becomes a lambda handed to onFrame_, which runs it against
 * the renderer, while the Show methods only copy state back into the controls. Pointer moves,
 * deactivation and CaptionCheck feed caption_, whose answer becomes the title.
 */
#include "ui/view_control.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/tglbtn.h>

#include "app/host.h"
#include "app/program.h"
#include "interaction/view_controls.h"
#include "render/renderer.h"
#include "ui/tool_icons.h"
#include "ui/tool_window.h"

namespace qe {

namespace {

constexpr int kButtonWidth = 39;
constexpr int kButtonHeight = 38;
constexpr int kSeparatorWidth = 8;

// The left edge of button index (tools, separator, views, separator).
int ButtonLeft(int index) {
  // For example, the first view button, index 5, starts at 5 * 39 + 8 = 203, leaving the
  // separator's gap after the tools.
  return index * kButtonWidth + (index >= TVCF::kToolCount ? kSeparatorWidth : 0);
}

// The check boxes start after eleven buttons and two separator gaps: 11 * 39 + 16 = 445.
constexpr int kControlsLeft = 11 * kButtonWidth + 2 * kSeparatorWidth;

}  // namespace

TVCF::TVCF(wxWindow* owner, Renderer& renderer, FrameAction onFrame)
    : wxFrame(owner, wxID_ANY, kViewControlCaption, wxDefaultPosition, wxDefaultSize,
              kToolWindowStyle),
      renderer_(renderer),
      onFrame_(std::move(onFrame)) {
  auto* panel = new wxPanel(this);
  const wxSize buttonSize(kButtonWidth, kButtonHeight);
  for (int i = 0; i < kToolCount; ++i) {
    tools_[i] = new wxBitmapToggleButton(panel, wxID_ANY, ToolIcon(i), wxPoint(ButtonLeft(i), 1),
                                         buttonSize, wxBORDER_NONE);
    // Each lambda captures its own index, which is also the ToolMode value the button selects.
    tools_[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { ToolButtonClick(i); });
  }
  tools_[0]->SetToolTip("Camera ");
  for (int v = 0; v < 6; ++v) {
    const int index = kToolCount + v;
    views_[v] = new wxBitmapButton(panel, wxID_ANY, ToolIcon(index), wxPoint(ButtonLeft(index), 1),
                                   buttonSize, wxBORDER_NONE);
    // Preset views are numbered from 1, so button v asks for view v + 1.
    views_[v]->Bind(wxEVT_BUTTON, [this, v](wxCommandEvent&) { SpeedButtonClick(v + 1); });
  }
  new wxStaticLine(panel, wxID_ANY, wxPoint(ButtonLeft(kToolCount) - kSeparatorWidth / 2 - 1, 4),
                   wxSize(2, 32), wxLI_VERTICAL);
  new wxStaticLine(panel, wxID_ANY, wxPoint(kControlsLeft - kSeparatorWidth / 2 - 1, 4),
                   wxSize(2, 32), wxLI_VERTICAL);

  // Small, so that the two fit one above the other in the bar's height.
  const auto smallCheckBox = [panel](const char* caption, int top) {
    auto* box = new wxCheckBox(panel, wxID_ANY, caption, wxPoint(kControlsLeft, top));
    box->SetWindowVariant(wxWINDOW_VARIANT_SMALL);
    // Dropping the best size measured at the normal font makes GetBestSize measure the small
    // variant.
    box->InvalidateBestSize();
    box->SetSize(box->GetBestSize());
    return box;
  };
  CheckBox11 = smallCheckBox("Auto Rotation", 1);
  CheckBox12 = smallCheckBox("Random Rotation", 20);
  CheckBox11->SetValue(renderer.Settings.Rotation);
  CheckBox12->SetValue(renderer.Settings.RandomRotation);
  CheckBox11->Bind(wxEVT_CHECKBOX, &TVCF::CheckBox11Click, this);
  CheckBox12->Bind(wxEVT_CHECKBOX, &TVCF::CheckBox12Click, this);

  // GTK reports the boxes' best size before their smaller font applies; the text tells.
  int boxesWidth = 0;
  // Two thirds of a button width, 2 * 39 / 3 = 26 pixels, is added as room for the box beside its
  // text.
  for (wxCheckBox* box : {CheckBox11, CheckBox12})
    boxesWidth = std::max(boxesWidth, box->GetTextExtent(box->GetLabel()).x + 2 * kButtonWidth / 3);
  const int barLeft = kControlsLeft + boxesWidth;
  // The slider runs from barLeft to the right edge of the 678-pixel client area, at the full
  // 40-pixel height.
  TrackBar6 = new wxSlider(panel, wxID_ANY, renderer.Settings.ZoomBar, kZoomBarMin, kZoomBarMax,
                           wxPoint(barLeft, 0), wxSize(kClientWidth - barLeft, kClientHeight),
                           wxSL_HORIZONTAL | wxSL_AUTOTICKS);
  TrackBar6->SetTickFreq(2);
  TrackBar6->Bind(wxEVT_SLIDER, &TVCF::TrackBar6Change, this);

  // The wheel anywhere over the window moves the zoom bar by the window's own rule.
  for (wxWindow* window : panel->GetChildren())
    window->Bind(wxEVT_MOUSEWHEEL, &TVCF::FormMouseWheel, this);
  // The panel gets the handler too, for the wheel over the space between controls.
  panel->Bind(wxEVT_MOUSEWHEEL, &TVCF::FormMouseWheel, this);

  // Motion over button i reports i so caption_ can name it; Skip keeps the button's own mouse
  // handling.
  for (int i = 0; i < 11; ++i)
    Button(i)->Bind(wxEVT_MOTION, [this, i](wxMouseEvent& event) {
      ToolButton1MouseMove(i);
      event.Skip();
    });
  for (wxWindow* window : {static_cast<wxWindow*>(panel), static_cast<wxWindow*>(CheckBox11),
                           static_cast<wxWindow*>(CheckBox12)})
    window->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
      ToolButton1MouseMove(-1);
      event.Skip();
    });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    if (!event.GetActive()) FormDeactivate();
    event.Skip();
  });

  SetClientSize(kClientWidth, kClientHeight);
  ShowTool(renderer.program.Tool);
  HideOnClose(*this);
}

wxWindow* TVCF::Button(int index) const {
  if (index >= 0 && index < kToolCount) return tools_[index];
  // Indices 5 to 10 map to views_ 0 to 5. Any other index gives null, which ToolButton1MouseMove
  // turns into an empty rect.
  if (index >= kToolCount && index < kToolCount + 6) return views_[index - kToolCount];
  return nullptr;
}

void TVCF::ShowTool(ToolMode tool) {
  for (int i = 0; i < kToolCount; ++i) tools_[i]->SetValue(i == static_cast<int>(tool));
}

void TVCF::ShowZoomBar(int position) {
  if (TrackBar6->GetValue() != position) TrackBar6->SetValue(position);
}

void TVCF::ShowRotation(bool autoRotation, bool randomRotation) {
  CheckBox11->SetValue(autoRotation);
  CheckBox12->SetValue(randomRotation);
}

void TVCF::ToolButtonClick(int index) {
  const auto tool = static_cast<ToolMode>(index);
  // ShowTool runs after the click so that only the chosen button shows pressed, even when a second
  // click has just released it.
  onFrame_([tool](Renderer& renderer) { SelectTool(renderer, tool); });
  ShowTool(tool);
}

void TVCF::SpeedButtonClick(int view) {
  onFrame_([view](Renderer& renderer) { ShowPresetView(renderer, view); });
}

void TVCF::CheckBox11Click(wxCommandEvent&) {
  const bool on = CheckBox11->GetValue();
  onFrame_([on](Renderer& renderer) { SetAutoRotation(renderer, on); });
}

void TVCF::CheckBox12Click(wxCommandEvent&) {
  const bool on = CheckBox12->GetValue();
  onFrame_([on](Renderer& renderer) { SetRandomRotation(renderer, on); });
}

void TVCF::TrackBar6Change(wxCommandEvent&) {
  const int position = TrackBar6->GetValue();
  onFrame_([position](Renderer& renderer) { SetZoomBars(renderer, position); });
}

void TVCF::FormMouseWheel(wxMouseEvent& event) {
  const int delta = event.GetWheelRotation();
  onFrame_([delta](Renderer& renderer) { ViewControlWheel(renderer, delta); });
}

void TVCF::ToolButton1MouseMove(int index) {
  const wxWindow* button = Button(index);
  ButtonRect rect;
  // With no button under the pointer, as for -1, the rect stays default-constructed.
  if (button != nullptr) {
    const wxRect r = button->GetRect();
    rect = {r.x, r.y, r.width, r.height};
  }
  SetCaption(caption_.PointerOver(index, rect, renderer_.program.host.Ticks()));
}

void TVCF::CaptionCheck() {
  // The pointer and window geometry are gathered only while caption_ has a reset pending and the
  // window is shown.
  if (!caption_.ResetPending() || !IsShown()) return;
  const wxPoint pointer = wxGetMousePosition();
  const wxRect outer = GetRect();
  const wxSize client = GetClientSize();
  const CaptionWindowPlace place{pointer.x,   pointer.y,    outer.x,  outer.y,
                                 outer.width, outer.height, client.x, client.y};
  SetCaption(caption_.Check(place, renderer_.program.host.Ticks()));
}

void TVCF::FormDeactivate() {
  SetCaption(caption_.Deactivated());
}

void TVCF::SetCaption(const std::string& caption) {
  // An empty caption means no change, and an equal one is not set again.
  if (!caption.empty() && GetTitle() != caption) SetTitle(caption);
}

}  // namespace qe
