/*
 * Builds a stay-on-top warning frame that lists four graphics-card makers as radio buttons, each
 * with a drawn card badge, plus a NEXT button. The radio buttons, their captions, their tints and
 * kDriverPages share one index order. Button1Click passes the checked maker's page to the
 * openAddress callback and hides the frame. ShowWarning centres and raises it.
 */
#include "ui/low_fps_form.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "ui/tool_window.h"

namespace qe {

const std::array<const char*, 4> kDriverPages = {
    "https://www.nvidia.com/en-us/drivers/unix/",
    "https://www.amd.com/en/support/linux-drivers",
    "https://www.matrox.com/en/video/support/drivers-downloads",
    "https://docs.mesa3d.org/download.html",
};

namespace {

// A plain graphics card: board, fan and connector in the given tint; no maker's mark.
wxBitmap CardBadge(const wxColour& tint) {
  wxBitmap badge(44, 28);
  wxMemoryDC dc(badge);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // The outline is the tint darkened to 60 and the fan disc below is the tint lightened to 140.
  dc.SetPen(wxPen(tint.ChangeLightness(60)));
  dc.SetBrush(wxBrush(tint));
  dc.DrawRoundedRectangle(2, 3, 40, 18, 3);
  dc.SetBrush(wxBrush(tint.ChangeLightness(140)));
  dc.DrawCircle(14, 12, 6);
  dc.SetBrush(wxBrush(wxColour(200, 170, 60)));
  dc.DrawRectangle(8, 21, 26, 4);
  // Detaches the bitmap from the memory DC, so it can be returned and shown by a control.
  dc.SelectObject(wxNullBitmap);
  return badge;
}

}  // namespace

TLowFPSform::TLowFPSform(wxWindow* owner, OpenAddress openAddress)
    : wxFrame(owner, wxID_ANY, "Download Drivers :: LOW FPS ", wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      openAddress_(std::move(openAddress)) {
  SetBackgroundColour(*wxWHITE);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Adds a label under the last control in column, bold when asked.
  auto text = [&](const char* caption, bool bold) {
    auto* label = new wxStaticText(this, wxID_ANY, caption);
    if (bold) label->SetFont(label->GetFont().Bold());
    column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  };
  text("You do not use all potential of your video card.", true);
  text("Install LATEST drivers and use full power of your graphics system.", false);
  text("Select your video card manufacturer:", false);

  const std::array<const char*, 4> captions = {
      "NVIDIA ( TNT2, GeForce256,2,3,4,FX)  Detonator drivers",
      "ATI (Radeon 7000,7500,8000,8500,9700 and so on) Catalyst drivers",
      "Matrox (Matrox Parhelia, Millennium G550) ",
      "Other manufacturer ",
  };
  const std::array<wxColour, 4> tints = {wxColour(90, 160, 80), wxColour(190, 70, 60),
                                         wxColour(70, 110, 180), wxColour(140, 140, 140)};
  // Index i of captions, tints, buttons and kDriverPages all refer to the same maker.
  std::array<wxRadioButton*, 4> buttons{};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, CardBadge(tints[i])), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    buttons[i] = new wxRadioButton(this, wxID_ANY, captions[i], wxDefaultPosition, wxDefaultSize,
                                   i == 0 ? wxRB_GROUP : 0);
    row->Add(buttons[i], 0, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  }
  RadioButton5 = buttons[0];
  RadioButton6 = buttons[1];
  RadioButton7 = buttons[2];
  RadioButton8 = buttons[3];
  // The first maker is checked at start, so Button1Click finds one checked button.
  RadioButton5->SetValue(true);

  text("and click next button to open site to download drivers:", false);
  Button1 = new wxButton(this, wxID_ANY, "NEXT >>");
  Button1->Bind(wxEVT_BUTTON, &TLowFPSform::Button1Click, this);
  column->Add(Button1, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(column);

  HideOnClose(*this);
}

void TLowFPSform::ShowWarning() {
  CentreOnScreen();
  Show();
  Raise();
}

void TLowFPSform::Button1Click(wxCommandEvent&) {
  const std::array<wxRadioButton*, 4> buttons = {RadioButton5, RadioButton6, RadioButton7,
                                                 RadioButton8};
  // With an empty openAddress_ nothing is opened, but the frame still hides.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->GetValue() && openAddress_) openAddress_(kDriverPages[i]);
  Hide();
}

}  // namespace qe
