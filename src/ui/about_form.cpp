/*
 * Builds the About window as a fixed-size frame whose whole client area is one painted panel. The
 * panel carries the version label, a site link and three labels for the GL renderer, memory and
 * CPU clock. The picture is drawn on every paint through a buffered DC, and a left click on it
 * closes the frame, which HideOnClose turns into hiding. ShowAbout centres, shows and raises the
 * frame, then FormShow refills the machine labels on each showing, so SetClockSource must come
 * before ShowAbout for the CPU measurement to use its counter and wait. The link passes its
 * address to the injected opener.
 */
#include "ui/about_form.h"

#include <wx/dcbuffer.h>
#include <wx/hyperlink.h>

#include "ui/tool_window.h"
// After the common declarations it builds on.
#include <wx/generic/hyperlink.h>
#include <wx/panel.h>
#include <wx/stattext.h>

namespace qe {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 270;
const wxColour kNavy(0, 0, 128);

// Drawn back to front: first the page block, offset 10 right and 6 down, then the cover over it,
// the darker spine strip and two gold title lines.
void DrawBook(wxDC& dc, int x, int y) {
  // Cover, spine and the page edges of a closed book, seen from the front.
  dc.SetPen(wxPen(wxColour(30, 30, 60)));
  dc.SetBrush(wxBrush(wxColour(245, 240, 225)));
  dc.DrawRectangle(x + 10, y + 6, 70, 90);
  dc.SetBrush(wxBrush(wxColour(170, 40, 40)));
  dc.DrawRectangle(x, y, 70, 90);
  dc.SetBrush(wxBrush(wxColour(120, 20, 20)));
  dc.DrawRectangle(x, y, 10, 90);
  dc.SetPen(wxPen(wxColour(232, 184, 56), 2));
  dc.DrawLine(x + 20, y + 25, x + 60, y + 25);
  dc.DrawLine(x + 20, y + 35, x + 52, y + 35);
}

}  // namespace

Tabout::Tabout(wxWindow* owner, std::string siteAddress, RendererName rendererName,
               OpenAddress openAddress)
    : wxFrame(owner, wxID_ANY, "About Quirelle", wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      siteAddress_(std::move(siteAddress)),
      rendererName_(std::move(rendererName)),
      openAddress_(std::move(openAddress)) {
  SetClientSize(kWidth, kHeight);
  // The panel covers the client area from 0,0, so the controls below are its children and sit on
  // the painted picture.
  Image1 = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(kWidth, kHeight));
  // wxAutoBufferedPaintDC needs this style, and it stops the toolkit from erasing the background
  // before each paint.
  Image1->SetBackgroundStyle(wxBG_STYLE_PAINT);
  Image1->Bind(wxEVT_PAINT, &Tabout::PaintPicture, this);
  // Any left click on the picture closes the window, which HideOnClose turns into hiding.
  Image1->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Close(); });

  // Wide enough for what they will say, so a longer text is not cut.
  const wxSize line(kWidth - 48, -1);
  Label1 = new wxStaticText(Image1, wxID_ANY, "Version", wxPoint(24, 112), line);
  Label1->SetFont(Label1->GetFont().Bold());
  // The generic control keeps its own colours; the native one takes the theme's.
  Label3 = new wxGenericHyperlinkCtrl(Image1, wxID_ANY, "Quirelle home page",
                                      wxString::FromUTF8(siteAddress_), wxPoint(24, 136));
  Label3->SetToolTip(wxString::FromUTF8(siteAddress_));
  Label3->SetNormalColour(kNavy);
  Label3->SetVisitedColour(kNavy);
  Label3->Bind(wxEVT_HYPERLINK, &Tabout::Label3Click, this);
  // The renderer, memory and CPU labels start empty and are filled by FormShow each time the
  // window is shown.
  Label4 = new wxStaticText(Image1, wxID_ANY, "", wxPoint(24, 184), line);
  Label6 = new wxStaticText(Image1, wxID_ANY, "", wxPoint(24, 206), line);
  Label7 = new wxStaticText(Image1, wxID_ANY, "", wxPoint(24, 228), line);
  for (wxStaticText* label : {Label1, Label4, Label6, Label7}) label->SetForegroundColour(kNavy);

  HideOnClose(*this);
}

void Tabout::SetClockSource(TickCounter counter, Wait wait) {
  counter_ = std::move(counter);
  wait_ = std::move(wait);
}

void Tabout::ShowAbout() {
  CentreOnScreen();
  Show();
  Raise();
  FormShow();
}

// Whatever cannot be learnt leaves its label as it was.
void Tabout::FormShow() {
  if (rendererName_) {
    const std::string renderer = rendererName_();
    if (!renderer.empty()) Label4->SetLabel(wxString::FromUTF8(renderer));
  }
  // TotalMemoryMb yields an optional; with no value the memory label keeps its earlier text.
  if (const auto megabytes = TotalMemoryMb())
    Label6->SetLabel(wxString::FromUTF8(MemoryLabel(*megabytes)));
  // Unlike the other two, the CPU label is set on every showing, from whatever the measurement
  // returns.
  Label7->SetLabel(wxString::FromUTF8(CpuLabel(MeasureCpuMhz(counter_, wait_))));
}

void Tabout::PaintPicture(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(Image1);
  // The gradient covers the whole area, top white to light blue, because the buffered DC is not
  // pre-filled.
  dc.GradientFillLinear(wxRect(0, 0, kWidth, kHeight), wxColour(255, 255, 255),
                        wxColour(170, 200, 230), wxDOWN);
  DrawBook(dc, 300, 24);
  dc.SetTextForeground(kNavy);
  dc.SetFont(wxFontInfo(30).Family(wxFONTFAMILY_SWISS).Bold());
  dc.DrawText("Quirelle", 22, 30);
  dc.SetFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Italic());
  dc.DrawText("3D covers of books and boxes", 24, 82);
  dc.SetPen(wxPen(kNavy));
  dc.DrawLine(24, 172, kWidth - 24, 172);
}

void Tabout::Label3Click(wxHyperlinkEvent&) {
  // Without an opener the click does nothing.
  if (openAddress_) openAddress_(siteAddress_);
}

}  // namespace qe
