#pragma once
// The low frame-rate warning: points the user to the graphics driver downloads of the card's
// maker. Made at start, shown at most once per run by the frame pipeline.

#include <wx/frame.h>

#include <array>
#include <functional>
#include <string>

class wxRadioButton;

namespace qe {

class TLowFPSform : public wxFrame {
 public:
  using OpenAddress = std::function<void(const std::string&)>;

  TLowFPSform(wxWindow* owner, OpenAddress openAddress);

  // Centred and on top.
  void ShowWarning();
  // "NEXT >>": the chosen maker's driver page goes to the browser; the window hides.
  void Button1Click(wxCommandEvent& event);

  wxRadioButton* RadioButton5 = nullptr;
  wxRadioButton* RadioButton6 = nullptr;
  wxRadioButton* RadioButton7 = nullptr;
  wxRadioButton* RadioButton8 = nullptr;
  wxButton* Button1 = nullptr;

 private:
  OpenAddress openAddress_;
};

// The driver download page of each maker, in the order of the radio buttons.
extern const std::array<const char*, 4> kDriverPages;

}  // namespace qe
