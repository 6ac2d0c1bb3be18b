#pragma once
// The Edit Item window: one item's face, place, size, angle, methods, and its picture or text.
// It shows Program::EditItem and writes every change of a control back into it; the next frame
// copies the record into the item.

#include <wx/frame.h>

#include <array>
#include <functional>
#include <string>

#include "codecs/bitmap.h"

class wxSimplebook;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

namespace qe {

struct Program;
class DesktopDialogs;
class ItemPreview;

// How "Browse" finds and reads pictures: the dialog's filter ("caption|patterns|...") and the
// reader, which throws Error naming the file when it can't read it.
struct PictureFiles {
  std::string Filter;
  std::function<Bitmap(const std::string&)> Read;
};

class TIEForm : public wxFrame {
 public:
  TIEForm(wxWindow* owner, Program& program, DesktopDialogs& dialogs, PictureFiles reader);

  // The controls show the record again (after a fill or a change made elsewhere).
  void ShowRecord();

  // Handlers.
  void RadioGroup2Click(wxCommandEvent& event);
  void TrackBar1Change(wxCommandEvent& event);
  void SpeedButton1Click(wxCommandEvent& event);  // "Browse"
  void Button1Click(wxCommandEvent& event);       // "Fit picture"
  void SpeedButton5Click(wxCommandEvent& event);  // "Font"
  void SpeedButton4Click(wxCommandEvent& event);  // "Apply"
  void BitBtn1Click(wxCommandEvent& event);       // "OK" of the text panel
  void BitBtn2Click(wxCommandEvent& event);       // "OK" of the image panel

  wxRadioBox* RadioGroup2 = nullptr;  // "Type"
  wxRadioBox* RadioGroup1 = nullptr;  // "Location"
  wxTextCtrl* Edit1 = nullptr;        // "Name"
  wxTextCtrl* Edit2 = nullptr;        // "X:"
  wxTextCtrl* Edit3 = nullptr;        // "Y:"
  wxTextCtrl* Edit4 = nullptr;        // "Width:"
  wxTextCtrl* Edit5 = nullptr;        // "Height:"
  wxTextCtrl* Edit6 = nullptr;        // "In degrees (360 - max) :"
  std::array<wxSlider*, 5> TrackBar{};
  wxChoice* ComboBox1 = nullptr;  // "Method"
  wxChoice* ComboBox2 = nullptr;  // "Alpha"
  wxPanel* IP = nullptr;          // the image panel
  ItemPreview* Im = nullptr;
  wxButton* SpeedButton1 = nullptr;  // "Browse"
  wxCheckBox* CheckBox1 = nullptr;   // "Autosize"
  wxButton* Button1 = nullptr;       // "Fit picture"
  wxButton* BitBtn2 = nullptr;       // "OK"
  wxPanel* TP = nullptr;             // the text panel
  wxTextCtrl* MEmo = nullptr;
  wxButton* SpeedButton5 = nullptr;  // "Font"
  wxButton* SpeedButton4 = nullptr;  // "Apply"
  wxButton* BitBtn1 = nullptr;       // "OK"

 private:
  void MakeControls(wxPanel* page);
  wxPanel* MakeImagePanel(wxWindow* book);
  wxPanel* MakeTextPanel(wxWindow* book);
  // A control changed: its value goes into the record, then the change handler runs.
  void EditChanged(int edit);
  void MemoChanged();
  void ShowPanels();
  void ShowBars();
  void ShowEdits();

  Program& program_;
  DesktopDialogs& dialogs_;
  PictureFiles reader_;
  wxSimplebook* panels_ = nullptr;  // IP and TP
};

}  // namespace qe
