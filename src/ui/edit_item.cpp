/*
 * Builds the Edit Item frame and keeps it in two-way step with Program::EditItem. Each handler
 * writes its control's value into the record, then calls ItemWindowChanged or ItemTrackBarChanged,
 * and redisplays what those may recompute: the edits after a bar moves, the bars after an edit
 * changes. ShowRecord copies the whole record back and touches a control only when it shows
 * something else, using calls that raise no change events, so redisplay does not feed back into
 * the handlers. The image and text panels share one wxSimplebook, and the record's Type picks
 * which is shown. Browse, Fit picture and Apply go through the item actions and then show the
 * whole record again.
 */
#include "ui/edit_item.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/error.h"
#include "app/program.h"
#include "textures/edit_item_actions.h"
#include "textures/edit_item_window.h"
#include "textures/store_edited_item.h"
#include "ui/dialogs.h"
#include "ui/item_preview.h"
#include "ui/tool_window.h"

namespace qe {

namespace {

constexpr int kEditWidth = 64;
// This is the side of the square picture preview; the memo's height is derived from it, so the two
// panels come out close in height.
constexpr int kPreviewSide = 120;
constexpr int kBorder = 4;

// In each of these arrays, an entry's position is the value stored in the record; for Type, 1 is
// Text, which ShowPanels relies on.
const wxString kTypes[] = {"Image", "Text"};
const wxString kLocations[] = {"Front", "Left", "Top", "Right", "Back", "Bottom"};
const wxString kMethods[] = {"Normal texturing",
                             "Use intensity as alpha channel",
                             "Black color is transparent",
                             "White color is transparent",
                             "Use intensity as inversed alpha channel",
                             "Bump mapping",
                             "Bump mapping with cover texture"};
const wxString kAlphaModes[] = {"Normal",    "Additive",  "Special 1", "Special 2",
                                "Special 3", "Special 4", "Special 5"};

// This maps edit index 0 to 5 to the control reported to ItemWindowChanged; the Name edit at 0
// reports Other.
constexpr ItemControl kEditControls[] = {ItemControl::Other, ItemControl::Edit2,
                                         ItemControl::Edit3, ItemControl::Edit4,
                                         ItemControl::Edit5, ItemControl::Edit6};
// These are the maxima of the five bars, in the order X, Y, Width, Height, angle; the angle bar
// runs to 360.
constexpr int kBarMaximum[] = {100, 100, 100, 100, 360};

// This maps 0 to 5 onto the record's Edit1 to Edit6; callers pass only indices in that range.
std::string* RecordEdit(EditItemRecord& record, int edit) {
  std::string* edits[] = {&record.Edit1, &record.Edit2, &record.Edit3,
                          &record.Edit4, &record.Edit5, &record.Edit6};
  return edits[edit];
}

// The text is split on '\n' only, and empty lines are kept. "" gives one empty line, "a\n" gives
// "a" and "", and "a\n\nb" gives three lines, so JoinLines restores the exact text.
std::vector<std::string> SplitLines(const wxString& text) {
  std::vector<std::string> lines;
  const std::string all = text.utf8_string();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = all.find('\n', start);
    lines.push_back(all.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

wxString JoinLines(const std::vector<std::string>& lines) {
  std::string all;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (j > 0) all += '\n';
    all += lines[j];
  }
  return wxString::FromUTF8(all);
}

// Code sets a control only when it shows something else, so a caret in it stays put.
void ShowText(wxTextCtrl* edit, const std::string& text) {
  const wxString value = wxString::FromUTF8(text);
  if (edit->GetValue() != value) edit->ChangeValue(value);
}

void ShowChoice(wxControlWithItems* list, int index) {
  // An index outside the list's entries clears the selection instead of selecting some other
  // entry.
  const int shown = index >= 0 && index < int(list->GetCount()) ? index : wxNOT_FOUND;
  if (list->GetSelection() != shown) list->SetSelection(shown);
}

// An out-of-range index leaves the current button selected.
void ShowRadio(wxRadioBox* group, int index) {
  if (index >= 0 && index < int(group->GetCount()) && group->GetSelection() != index)
    group->SetSelection(index);
}

}  // namespace

TIEForm::TIEForm(wxWindow* owner, Program& program, DesktopDialogs& dialogs, PictureFiles reader)
    : wxFrame(owner, wxID_ANY, "EDIT ITEM", wxDefaultPosition, wxDefaultSize, kToolWindowStyle),
      program_(program),
      dialogs_(dialogs),
      reader_(std::move(reader)) {
  auto* page = new wxPanel(this);
  MakeControls(page);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(page, 1, wxEXPAND);
  SetSizer(sizer);
  // The record is shown before Fit, so the window is measured with its values in place, and the
  // minimum size then keeps it from shrinking below that.
  ShowRecord();
  Fit();
  SetMinSize(GetSize());
  HideOnClose(*this);
}

void TIEForm::MakeControls(wxPanel* page) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* heading = new wxStaticText(page, wxID_ANY, "Properties");
  heading->SetFont(heading->GetFont().Bold().Larger());
  column->Add(heading, 0, wxALL, kBorder);

  // Type beside Location: both two rows high.
  RadioGroup2 = new wxRadioBox(page, wxID_ANY, "Type", wxDefaultPosition, wxDefaultSize, 2, kTypes,
                               1, wxRA_SPECIFY_COLS);
  RadioGroup1 = new wxRadioBox(page, wxID_ANY, "Location", wxDefaultPosition, wxDefaultSize, 6,
                               kLocations, 3, wxRA_SPECIFY_COLS);
  auto* faces = new wxBoxSizer(wxHORIZONTAL);
  faces->Add(RadioGroup2, 0, wxEXPAND);
  faces->Add(RadioGroup1, 1, wxEXPAND | wxLEFT, kBorder);
  column->Add(faces, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);

  auto* name = new wxBoxSizer(wxHORIZONTAL);
  Edit1 = new wxTextCtrl(page, wxID_ANY);
  name->Add(new wxStaticText(page, wxID_ANY, "Name"), 0, wxALIGN_CENTER_VERTICAL);
  name->Add(Edit1, 1, wxLEFT, 2 * kBorder);
  column->Add(name, 0, wxEXPAND | wxALL, kBorder);

  // A box of labelled edits, each with its track bar beside it or, under a long label, below.
  wxTextCtrl** edits[] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  const auto group = [&](const char* caption,
                         std::initializer_list<std::pair<const char*, int>> rows, bool barBelow) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, caption);
    wxWindow* parent = box->GetStaticBox();
    // There are two columns when the bar goes below (label, edit); otherwise there are three, with
    // the bar in the growable last column.
    auto* grid = new wxFlexGridSizer(barBelow ? 2 : 3, kBorder, kBorder);
    grid->AddGrowableCol(barBelow ? 1 : 2);
    for (const auto& [label, k] : rows) {
      grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
      *edits[k] = new wxTextCtrl(parent, wxID_ANY, "0", wxDefaultPosition, wxSize(kEditWidth, -1));
      grid->Add(*edits[k], 0, wxALIGN_CENTER_VERTICAL);
      TrackBar[k] = new wxSlider(parent, wxID_ANY, 0, 0, kBarMaximum[k]);
      if (!barBelow) grid->Add(TrackBar[k], 1, wxEXPAND);
    }
    box->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    // Only the first row's bar is placed below, so barBelow fits a single-row group such as Angle.
    if (barBelow) box->Add(TrackBar[rows.begin()->second], 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
  };
  // The k values index both the edits array and TrackBar, and they match kBarMaximum's order.
  group("Position", {{"X:", 0}, {"Y:", 1}}, false);
  group("Size", {{"Width:", 2}, {"Height:", 3}}, false);
  group("Angle", {{"In degrees (360 - max) :", 4}}, true);

  // The lists' entries are long: their captions stand above them.
  ComboBox1 = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 7, kMethods);
  ComboBox2 = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 7, kAlphaModes);
  for (const auto& [caption, list] : {std::pair<const char*, wxChoice*>{"Method", ComboBox1},
                                      std::pair<const char*, wxChoice*>{"Alpha", ComboBox2}}) {
    column->Add(new wxStaticText(page, wxID_ANY, caption), 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    column->Add(list, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
  }
  column->AddSpacer(kBorder);

  // One place for the two panels, as large as the larger.
  panels_ = new wxSimplebook(page);
  panels_->AddPage(MakeImagePanel(panels_), wxEmptyString);
  panels_->AddPage(MakeTextPanel(panels_), wxEmptyString);
  column->Add(panels_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kBorder);
  page->SetSizer(column);

  // Type, Location and Alpha share one handler, which reads all three controls whichever one
  // changed.
  RadioGroup2->Bind(wxEVT_RADIOBOX, &TIEForm::RadioGroup2Click, this);
  RadioGroup1->Bind(wxEVT_RADIOBOX, &TIEForm::RadioGroup2Click, this);
  ComboBox2->Bind(wxEVT_CHOICE, &TIEForm::RadioGroup2Click, this);
  // Method is reported on its own as ItemControl::Method, not as Other.
  ComboBox1->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    program_.EditItem.Method = ComboBox1->GetSelection();
    ItemWindowChanged(program_, ItemControl::Method);
  });
  wxTextCtrl* all[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  for (int k = 0; k < 6; ++k)
    all[k]->Bind(wxEVT_TEXT, [this, k](wxCommandEvent&) { EditChanged(k); });
  // Every bar goes through one handler, which copies all five values at once.
  for (wxSlider* bar : TrackBar) bar->Bind(wxEVT_SLIDER, &TIEForm::TrackBar1Change, this);
}

wxPanel* TIEForm::MakeImagePanel(wxWindow* book) {
  IP = new wxPanel(book);
  Im = new ItemPreview(IP, wxSize(kPreviewSide, kPreviewSide));
  SpeedButton1 = new wxButton(IP, wxID_ANY, "Browse");
  CheckBox1 = new wxCheckBox(IP, wxID_ANY, "Autosize");
  // Autosize starts checked; Browse passes its value to ChooseItemPicture.
  CheckBox1->SetValue(true);
  Button1 = new wxButton(IP, wxID_ANY, "Fit picture");
  BitBtn2 = new wxButton(IP, wxID_ANY, "OK");
  auto* tools = new wxBoxSizer(wxVERTICAL);
  tools->Add(SpeedButton1, 0, wxEXPAND);
  tools->Add(CheckBox1, 0, wxTOP | wxBOTTOM, kBorder);
  tools->Add(Button1, 0, wxEXPAND);
  tools->AddStretchSpacer();
  tools->Add(BitBtn2, 0, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(Im, 1, wxEXPAND);
  row->Add(tools, 0, wxEXPAND | wxLEFT, kBorder);
  IP->SetSizer(row);
  SpeedButton1->Bind(wxEVT_BUTTON, &TIEForm::SpeedButton1Click, this);
  Button1->Bind(wxEVT_BUTTON, &TIEForm::Button1Click, this);
  BitBtn2->Bind(wxEVT_BUTTON, &TIEForm::BitBtn2Click, this);
  return IP;
}

wxPanel* TIEForm::MakeTextPanel(wxWindow* book) {
  TP = new wxPanel(book);
  // Without wrapping, each row shown in the memo is one line of the record.
  MEmo = new wxTextCtrl(TP, wxID_ANY, wxEmptyString, wxDefaultPosition,
                        wxSize(-1, kPreviewSide - 2 * kBorder), wxTE_MULTILINE | wxTE_DONTWRAP);
  SpeedButton5 = new wxButton(TP, wxID_ANY, "Font");
  SpeedButton4 = new wxButton(TP, wxID_ANY, "Apply");
  BitBtn1 = new wxButton(TP, wxID_ANY, "OK");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(SpeedButton5, 1);
  buttons->Add(SpeedButton4, 1, wxLEFT, kBorder);
  buttons->Add(BitBtn1, 1, wxLEFT, kBorder);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(MEmo, 1, wxEXPAND);
  column->Add(buttons, 0, wxEXPAND | wxTOP, kBorder);
  TP->SetSizer(column);
  MEmo->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { MemoChanged(); });
  SpeedButton5->Bind(wxEVT_BUTTON, &TIEForm::SpeedButton5Click, this);
  SpeedButton4->Bind(wxEVT_BUTTON, &TIEForm::SpeedButton4Click, this);
  BitBtn1->Bind(wxEVT_BUTTON, &TIEForm::BitBtn1Click, this);
  return TP;
}

void TIEForm::ShowRecord() {
  const EditItemRecord& record = program_.EditItem;
  ShowRadio(RadioGroup2, record.Type);
  ShowRadio(RadioGroup1, record.Location);
  ShowText(Edit1, record.Edit1);
  ShowEdits();
  ShowBars();
  ShowChoice(ComboBox1, record.Method);
  ShowChoice(ComboBox2, record.Alpha);
  // Comparing split lines leaves the memo, and its caret, alone when it already holds the record's
  // text.
  if (SplitLines(MEmo->GetValue()) != record.MemoLines)
    MEmo->ChangeValue(JoinLines(record.MemoLines));
  Im->SetPicture(record.Picture);
  ShowPanels();
}

void TIEForm::ShowEdits() {
  wxTextCtrl* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  // The loop starts at 1 because ShowRecord sets Name itself, and after a bar moves only the five
  // numeric edits can have changed.
  for (int k = 1; k < 6; ++k) ShowText(edits[k], *RecordEdit(program_.EditItem, k));
}

void TIEForm::ShowBars() {
  // Only bars whose value differs are set, and a programmatic SetValue raises no slider event.
  for (std::size_t k = 0; k < TrackBar.size(); ++k)
    if (TrackBar[k]->GetValue() != program_.EditItem.TrackBar[k])
      TrackBar[k]->SetValue(program_.EditItem.TrackBar[k]);
}

void TIEForm::ShowPanels() {
  // Type 1 (Text) shows the text panel; any other value, including one out of range, shows the
  // image panel.
  const int page = program_.EditItem.Type == 1 ? 1 : 0;
  if (panels_->GetSelection() != page) panels_->ChangeSelection(page);
}

void TIEForm::EditChanged(int edit) {
  wxTextCtrl* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  *RecordEdit(program_.EditItem, edit) = edits[edit]->GetValue().utf8_string();
  ItemWindowChanged(program_, kEditControls[edit]);
  ShowBars();
}

void TIEForm::MemoChanged() {
  // The lines wait for "Apply", or for the next change of another control.
  program_.EditItem.MemoLines = SplitLines(MEmo->GetValue());
}

void TIEForm::RadioGroup2Click(wxCommandEvent&) {
  EditItemRecord& record = program_.EditItem;
  // A list that shows nothing (a value no entry stands for) keeps the value.
  if (RadioGroup2->GetSelection() != wxNOT_FOUND) record.Type = RadioGroup2->GetSelection();
  if (RadioGroup1->GetSelection() != wxNOT_FOUND) record.Location = RadioGroup1->GetSelection();
  if (ComboBox2->GetSelection() != wxNOT_FOUND) record.Alpha = ComboBox2->GetSelection();
  // All three are reported as Other, then the panel follows the Type that may have just changed.
  ItemWindowChanged(program_, ItemControl::Other);
  ShowPanels();
}

void TIEForm::TrackBar1Change(wxCommandEvent&) {
  // All five bar values are copied; ItemTrackBarChanged then works out the edits' texts, and
  // ShowEdits displays them.
  for (std::size_t k = 0; k < TrackBar.size(); ++k)
    program_.EditItem.TrackBar[k] = TrackBar[k]->GetValue();
  ItemTrackBarChanged(program_);
  ShowEdits();
}

void TIEForm::SpeedButton1Click(wxCommandEvent&) {
  const std::string& current = program_.EditItem.PictureFile;
  // With no picture file yet, or the text-picture marker, browsing starts in the program folder;
  // otherwise it starts in the current file's folder.
  const std::string folder = current.empty() || current == kTextPicture
                                 ? program_.AppPath
                                 : wxPathOnly(wxString::FromUTF8(current)).utf8_string();
  const std::optional<ChosenFile> chosen = dialogs_.ChooseFileToOpen(this, reader_.Filter, folder);
  if (!chosen) return;
  Bitmap picture;
  try {
    // If the read fails, the error is logged and shown, the record stays as it was, and the method
    // returns before ChooseItemPicture.
    picture = reader_.Read(chosen->Path);
  } catch (const Error& error) {
    program_.LogEvent(error.what());
    dialogs_.ShowMessage(this, error.what());
    return;
  }
  // The Autosize box decides whether the item takes its size from the picture in
  // ChooseItemPicture.
  ChooseItemPicture(program_, chosen->Path, std::move(picture), CheckBox1->GetValue());
  // The whole record is shown again, since the new picture may have changed the sizes, the name
  // and the preview.
  ShowRecord();
}

void TIEForm::Button1Click(wxCommandEvent&) {
  FitItemPicture(program_);
  ShowRecord();
}

void TIEForm::SpeedButton5Click(wxCommandEvent&) {
  EditItemRecord& record = program_.EditItem;
  // The dialog starts from the record's four font fields. On cancel nothing changes, and after a
  // choice only those fields are written, with no redisplay.
  const std::optional<TextFont> chosen = dialogs_.ChooseFont(
      this, TextFont{record.FontName, record.FontColor, record.FontStyle, record.FontSize});
  if (!chosen) return;
  record.FontName = chosen->Name;
  record.FontColor = chosen->Color;
  record.FontStyle = chosen->Style;
  record.FontSize = chosen->Size;
}

void TIEForm::SpeedButton4Click(wxCommandEvent&) {
  try {
    // Whether Apply succeeds or reports an error, ShowRecord follows, so the controls show
    // whatever the record holds afterwards.
    ApplyItemText(program_);
  } catch (const Error& error) {
    dialogs_.ShowMessage(this, error.what());
  }
  ShowRecord();
}

void TIEForm::BitBtn1Click(wxCommandEvent& event) {
  // The window applies first and hides even when Apply reported an error.
  SpeedButton4Click(event);
  Hide();
}

void TIEForm::BitBtn2Click(wxCommandEvent&) {
  // The image panel's changes are already in the record, so OK only hides the window.
  Hide();
}

}  // namespace qe
