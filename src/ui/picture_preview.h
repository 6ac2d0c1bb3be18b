#pragma once
// A picture shown small on a tool window's tab, drawn anew whenever the picture or the control's
// size changes.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include "codecs/bitmap.h"

namespace qe {

class PicturePreview : public wxWindow {
 public:
  enum class Fit {
    Whole,    // the whole picture, its sides in proportion, centred
    Stretch,  // the picture stretched over the whole control
  };

  PicturePreview(wxWindow* parent, const wxSize& size, Fit fit);

  // An empty bitmap leaves the control empty.
  void SetPicture(const Bitmap& picture);
  // The size of the picture shown; 0 x 0 when empty.
  wxSize PictureSize() const;
  // Where the picture lies in the control's client area.
  wxRect PictureRect() const;

 private:
  void OnPaint(wxPaintEvent& event);

  Fit fit_;
  wxImage picture_;
  wxBitmap scaled_;  // the picture at PictureRect's size, made when first drawn at that size
};

}  // namespace qe
