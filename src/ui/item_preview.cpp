/*
 * A sunken window that shows a Bitmap scaled to fit its client area, proportions kept, centred on
 * dark grey. SetPicture converts the pixels into image_ once. OnPaint rescales into scaled_ only
 * when the fitted size changes, and each resize forces a repaint.
 */
#include "ui/item_preview.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstring>

namespace qe {

ItemPreview::ItemPreview(wxWindow* parent, wxSize size)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN) {
  SetMinSize(size);
  // Needed by wxAutoBufferedPaintDC, which paints the whole area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &ItemPreview::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh();
    event.Skip();
  });
}

void ItemPreview::SetPicture(const Bitmap& picture) {
  if (picture.Width == picture_.Width && picture.Height == picture_.Height &&
      picture.Pixels == picture_.Pixels)
    return;
  picture_ = picture;
  image_ = wxImage();
  scaled_ = wxBitmap();
  if (!picture_.Empty()) {
    image_.Create(picture_.Width, picture_.Height, false);
    // Pixels are copied as RGB without alpha, so they must hold exactly Width × Height × 3 bytes.
    std::memcpy(image_.GetData(), picture_.Pixels.data(), picture_.Pixels.size());
  }
  Refresh();
}

void ItemPreview::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxColour(64, 64, 64)));
  dc.Clear();
  if (!image_.IsOk()) return;
  const wxSize area = GetClientSize();
  // Worked case: a 400×100 image in a 200×100 area gives min(0.5, 1) = 0.5, so it is drawn 200×50
  // at (0, 25).
  const double scale =
      std::min(double(area.x) / image_.GetWidth(), double(area.y) / image_.GetHeight());
  const int width = std::max(1, static_cast<int>(image_.GetWidth() * scale));
  const int height = std::max(1, static_cast<int>(image_.GetHeight() * scale));
  if (!scaled_.IsOk() || scaled_.GetWidth() != width || scaled_.GetHeight() != height)
    scaled_ = wxBitmap(image_.Scale(width, height, wxIMAGE_QUALITY_HIGH));
  dc.DrawBitmap(scaled_, (area.x - width) / 2, (area.y - height) / 2);
}

}  // namespace qe
