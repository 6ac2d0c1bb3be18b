#pragma once
// The loading progress splash: a picture with a gold strip that grows as models and pictures
// finish loading. One is made for each batch of loads.

#include <wx/bitmap.h>
#include <wx/frame.h>

#include <string>

class wxGauge;
class wxPanel;

namespace qe {

class Tstatusform : public wxFrame {
 public:
  explicit Tstatusform(wxWindow* owner);

  // The bar counts from 0 to max; pictureFile, when not empty and readable, replaces the drawn
  // splash picture.
  void Start(int max, const std::string& pictureFile);
  // The strip grows and is repainted before this returns.
  void Step(int n);

  int Position() const { return position_; }
  int Maximum() const { return maximum_; }
  int StripWidth() const { return image2Width_; }

 private:
  void PaintSplash(wxPaintEvent& event);

  wxPanel* image1_ = nullptr;
  wxGauge* ProgressBar1 = nullptr;
  wxBitmap picture_;
  int position_ = 0;
  int maximum_ = 0;
  int image2Width_ = 0;
};

}  // namespace qe
