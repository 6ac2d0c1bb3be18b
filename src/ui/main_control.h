#pragma once
// The Main Control window: a tool window over the main window whose tabs edit the cover (Main,
// Text/Images, Background, Render) and show the event log (Log). Its controls forward to the
// program; the rendering settings it stands for live in the renderer's settings record.

#include <wx/frame.h>

#include <functional>
#include <string>

#include "ui/dialogs.h"

class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxGauge;
class wxListBox;
class wxNotebook;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

namespace qe {

struct Program;
struct Renderer;
class PicturePreview;

class TForm1 : public wxFrame {
 public:
  // Runs its argument on the frame with the GL context current, then has the frame redrawn;
  // does nothing before the main window has started.
  using FrameAction = std::function<void(const std::function<void(Renderer&)>&)>;

  TForm1(wxWindow* owner, Program& program, DesktopDialogs& dialogs, FrameAction onFrame);

  // One line of the Log tab.
  void AppendLogLine(const std::string& line);
  // The Log tab's text, for the tests.
  std::string LogText() const;

  // What the program tells the window.
  void CoverToControls();
  void ItemListRefreshed();
  void ItemAdded(int n);
  void ItemRenamed(int i);
  void ItemSelected(int i);
  void ShowHiddenChecks();
  void ShowHighQualityProgress(int percent);
  // The previews show the program's four main pictures (after New and Open).
  void ShowMainPictures();

  // Shows the Edit Item window ("ADD", "EDIT"); set by the main window.
  std::function<void()> OnShowEditItem;

  // Handlers.
  void RadioGroup2Click(wxCommandEvent& event);
  void CheckBox1Click(wxCommandEvent& event);  // the proportion bars
  void SpeedButton8Click(wxCommandEvent& event);
  void SpeedButton9Click(wxCommandEvent& event);
  void SpeedButton13Click(wxCommandEvent& event);
  void SpeedButton14Click(wxCommandEvent& event);
  void ListClick(wxCommandEvent& event);
  void SpeedButton10Click(wxCommandEvent& event);
  void SpeedButton11Click(wxCommandEvent& event);
  void SpeedButton12Click(wxCommandEvent& event);
  void SpeedButton15Click(wxCommandEvent& event);
  void SpeedButton16Click(wxCommandEvent& event);
  void CheckBox23Click(wxCommandEvent& event);
  void CheckBox24Click(wxCommandEvent& event);
  void CheckBox25Click(wxCommandEvent& event);
  void CheckBox26Click(wxCommandEvent& event);
  void CheckBox27Click(wxCommandEvent& event);
  void CheckBox28Click(wxCommandEvent& event);
  void RadioGroup3Click(wxCommandEvent& event);
  void CheckBox30Click(wxCommandEvent& event);
  void CheckBox31Click(wxCommandEvent& event);

  // The change handlers do nothing while the window fills itself from the cover.
  bool Refreshing = false;

  wxNotebook* Pages = nullptr;
  // Main
  wxRadioBox* RadioGroup2 = nullptr;  // "BOX", "BOOK"
  wxSlider* TrackBar17 = nullptr;     // "X:"
  wxSlider* TrackBar18 = nullptr;     // "Y:"
  wxSlider* TrackBar19 = nullptr;     // "Z:"
  PicturePreview* Im1 = nullptr;      // "Cover"
  PicturePreview* Im2 = nullptr;      // "Root"
  wxButton* SpeedButton8 = nullptr;   // "Browse" of Cover
  wxButton* SpeedButton9 = nullptr;   // "Browse" of Root
  // Text/Images
  wxListBox* List = nullptr;
  wxButton* SpeedButton10 = nullptr;  // "ADD"
  wxButton* SpeedButton11 = nullptr;  // "EDIT"
  wxButton* SpeedButton12 = nullptr;  // "DELETE"
  // Background
  PicturePreview* im3 = nullptr;      // "Background"
  PicturePreview* Im4 = nullptr;      // "Table"
  wxButton* SpeedButton13 = nullptr;  // "Browse" of Background
  wxButton* SpeedButton14 = nullptr;  // "Browse" of Table
  wxButton* SpeedButton15 = nullptr;  // "Select back color"
  wxButton* SpeedButton16 = nullptr;  // "Autosize output window"
  wxCheckBox* CheckBox23 = nullptr;   // "Draw static background picture"
  wxCheckBox* CheckBox24 = nullptr;   // "Draw table"
  wxCheckBox* CheckBox25 = nullptr;   // "Draw wall", never shown
  wxCheckBox* CheckBox26 = nullptr;   // "Shadow"
  wxCheckBox* CheckBox27 = nullptr;   // "Reflection"
  wxCheckBox* CheckBox29 = nullptr;   // "Chrome", shown by Ctrl+Enter
  wxCheckBox* CheckBox32 = nullptr;   // "Stencil Reflection fix", shown by Ctrl+Enter
  wxCheckBox* CheckBox33 = nullptr;   // "Floor v.2", shown by Ctrl+Enter
  // Render
  wxCheckBox* CheckBox28 = nullptr;   // "High quality rendering"
  wxRadioBox* RadioGroup3 = nullptr;  // "Quality"
  wxGauge* ProgressBar1 = nullptr;
  wxCheckBox* CheckBox30 = nullptr;  // "High quality texture resizing"
  wxCheckBox* CheckBox31 = nullptr;  // "Cut element edges"
  // Log
  wxTextCtrl* ed = nullptr;

 private:
  wxWindow* MakeMainTab();
  wxWindow* MakeItemsTab();
  wxWindow* MakeBackgroundTab();
  wxWindow* MakeRenderTab();
  // "Browse" of main picture n into its preview.
  void BrowseMainPicture(int n, PicturePreview* preview);
  PicturePreview* Preview(int n) const;
  void Relayout();

  Program& program_;
  DesktopDialogs& dialogs_;
  FrameAction onFrame_;
  int textWidth_ = 0;  // the longer texts of the tabs wrap at this width
};

}  // namespace qe
