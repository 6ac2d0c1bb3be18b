#pragma once
// The Edit Item window's picture `Im`: the item's picture scaled to fit, its proportions kept.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include "codecs/bitmap.h"

namespace qe {

class ItemPreview : public wxWindow {
 public:
  ItemPreview(wxWindow* parent, wxSize size);

  // Shows the picture; the same picture again costs a comparison only.
  void SetPicture(const Bitmap& picture);
  const Bitmap& Picture() const { return picture_; }

 private:
  void OnPaint(wxPaintEvent& event);

  Bitmap picture_;
  wxImage image_;
  wxBitmap scaled_;  // image_ at the size it was last drawn at
};

}  // namespace qe
