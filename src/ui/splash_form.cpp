/*
 * Shows a borderless, always-on-top splash with a gold progress strip. Start resets the count,
 * loads an optional picture and shows the window. Each Step moves the clamped count, takes the
 * strip width from SplashStripWidth and repaints at once. The panel's paint handler draws the
 * loaded picture or a gradient splash of its own, then the filled part of the strip, while a
 * hidden gauge keeps the same count.
 */
#include "ui/splash_form.h"

#include <wx/dcbuffer.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <algorithm>

#include "app/system_facts.h"

namespace qe {

namespace {

constexpr int kWidth = 399;
constexpr int kHeight = 251;
constexpr int kPictureHeight = 250;
// The strip's place on the picture; DrawOwnSplash draws its track one pixel outside it on every
// side.
const wxRect kStrip(208, 152, 151, 8);

const wxColour kNavy(16, 32, 84);
const wxColour kTeal(20, 140, 150);
const wxColour kGold(232, 184, 56);

void DrawOwnSplash(wxDC& dc) {
  const wxRect area(0, 0, kWidth, kPictureHeight);
  dc.GradientFillLinear(area, kNavy, kTeal, wxRIGHT);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFontInfo(40).Family(wxFONTFAMILY_SWISS).Bold());
  dc.DrawText("Quirelle", 32, 70);
  dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
  dc.DrawText("Loading...", 208, 130);
  // The empty track the strip grows along.
  dc.SetPen(wxPen(kGold));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(kStrip.x - 1, kStrip.y - 1, kStrip.width + 2, kStrip.height + 2);
}

}  // namespace

Tstatusform::Tstatusform(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(kWidth, kHeight),
              wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR) {
  image1_ = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(kWidth, kPictureHeight));
  image1_->SetBackgroundStyle(wxBG_STYLE_PAINT);
  image1_->Bind(wxEVT_PAINT, &Tstatusform::PaintSplash, this);
  // Only counts; the strip is what the user sees.
  ProgressBar1 = new wxGauge(this, wxID_ANY, 1, wxPoint(0, kPictureHeight), wxSize(kWidth, 1));
  ProgressBar1->Hide();
}

void Tstatusform::Start(int max, const std::string& pictureFile) {
  maximum_ = max;
  position_ = 0;
  image2Width_ = 0;
  // Keeps the gauge's range at least 1, even for a maximum of 0.
  ProgressBar1->SetRange(std::max(max, 1));
  ProgressBar1->SetValue(0);
  picture_ = wxBitmap();
  if (!pictureFile.empty()) {
    wxImage image;
    // A picture that fails to load leaves picture_ empty, so the drawn splash shows instead.
    if (image.LoadFile(wxString::FromUTF8(pictureFile))) picture_ = wxBitmap(image);
  }
  CentreOnScreen();
  Show();
  Raise();
  // Refresh followed by Update paints the panel before Start returns rather than on a later pass
  // of the event loop.
  image1_->Refresh();
  image1_->Update();
}

void Tstatusform::Step(int n) {
  // Like the bar it mirrors, the count stops at the maximum.
  position_ = std::clamp(position_ + n, 0, maximum_);
  // The gauge's range is at least 1, so for a maximum of 0 the value is capped by that range as
  // well.
  ProgressBar1->SetValue(std::min(position_, ProgressBar1->GetRange()));
  image2Width_ = SplashStripWidth(position_, maximum_);
  image1_->Refresh();
  image1_->Update();
}

void Tstatusform::PaintSplash(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(image1_);
  if (picture_.IsOk())
    dc.DrawBitmap(picture_, 0, 0);
  else
    DrawOwnSplash(dc);
  // A width of 0 leaves only the empty track, or the bare picture when one was loaded.
  if (image2Width_ > 0) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kGold));
    dc.DrawRectangle(kStrip.x, kStrip.y, image2Width_, kStrip.height);
  }
}

}  // namespace qe
