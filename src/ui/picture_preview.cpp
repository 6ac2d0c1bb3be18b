/*
 * Shows one picture in a sunken control. SetPicture keeps the picture as a toolkit image and
 * PictureRect places it for the current client size and fit. Each paint scales the image to that
 * rectangle, reusing the last scaled bitmap while the rectangle's size holds, so a resize only
 * asks for a repaint.
 */
#include "ui/picture_preview.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

#include "ui/picture_formats.h"

namespace qe {

PicturePreview::PicturePreview(wxWindow* parent, const wxSize& size, Fit fit)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN), fit_(fit) {
  SetMinSize(size);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PicturePreview::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh();
    // Skip lets the toolkit's own size handling run after the repaint request.
    event.Skip();
  });
}

void PicturePreview::SetPicture(const Bitmap& picture) {
  picture_ = ImageOfBitmap(picture);
  // Dropping the cached scale makes OnPaint rescale the new picture even when its rectangle has
  // the old one's size.
  scaled_ = wxBitmap();
  Refresh();
}

wxSize PicturePreview::PictureSize() const {
  return picture_.IsOk() ? picture_.GetSize() : wxSize(0, 0);
}

wxRect PicturePreview::PictureRect() const {
  const wxSize area = GetClientSize();
  if (!picture_.IsOk() || area.x <= 0 || area.y <= 0) return {};
  if (fit_ == Fit::Stretch) return wxRect(wxPoint(0, 0), area);
  // Whole fit takes the smaller ratio so both sides fit. For example, a 200 x 100 picture in a 100
  // x 100 area scales by 0.5 to 100 x 50, placed at (0, 25).
  const double scale = std::min(static_cast<double>(area.x) / picture_.GetWidth(),
                                static_cast<double>(area.y) / picture_.GetHeight());
  const int width = std::max(1, static_cast<int>(picture_.GetWidth() * scale + 0.5));
  const int height = std::max(1, static_cast<int>(picture_.GetHeight() * scale + 0.5));
  return {(area.x - width) / 2, (area.y - height) / 2, width, height};
}

void PicturePreview::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const wxRect rect = PictureRect();
  if (rect.IsEmpty()) return;
  if (!scaled_.IsOk() || scaled_.GetSize() != rect.GetSize())
    scaled_ = wxBitmap(picture_.Scale(rect.width, rect.height, wxIMAGE_QUALITY_HIGH));
  dc.DrawBitmap(scaled_, rect.GetPosition());
}

}  // namespace qe
