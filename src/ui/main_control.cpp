/*
 * Builds the Main Control tool window: a notebook with Main, Text/Images, Background, Render and
 * Log pages whose controls mirror the cover held in program_. Most handlers read their control at
 * once and hand a lambda to onFrame_, which receives the Renderer and applies the change to
 * program_ or the renderer; a few call program functions directly. In the other direction,
 * CoverToControls, the Item* methods and ShowMainPictures push program state back into the
 * controls, with Refreshing set during CoverToControls so slider events are ignored. Wrap widths
 * come from the tab captions.
 */
#include "ui/main_control.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <optional>

#include "app/error.h"
#include "app/program.h"
#include "document/short_string.h"
#include "interaction/main_control_tabs.h"
#include "render/apply_settings.h"
#include "render/renderer.h"
#include "textures/main_pictures.h"
#include "ui/picture_formats.h"
#include "ui/picture_preview.h"
#include "ui/tool_window.h"

namespace qe {

namespace {

constexpr long kResizableToolWindowStyle = kToolWindowStyle | wxRESIZE_BORDER;
constexpr int kGap = 6;
// Room a tab takes beside its caption, and the tab pages' margins beside their texts.
constexpr int kTabPadding = 44;
constexpr int kPageMargin = 20;
// The tab captions; every tab shows at once.
constexpr const char* kTabs[] = {"Main", "Text/Images", "Background", "Render", "Log"};

// A text broken into lines no wider than width; 0 keeps it on one line.
wxStaticText* Text(wxWindow* parent, const char* text, int width = 0) {
  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
  // Wrap breaks only between words, so a single word longer than width stays whole.
  if (width > 0) label->Wrap(width);
  return label;
}

wxStaticText* Heading(wxWindow* parent, const char* text) {
  auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString);
  label->SetFont(label->GetFont().Bold());
  label->SetLabel(wxString::FromUTF8(text));
  // Measured in the bold face, not the one the label was made with.
  label->SetMinSize(label->GetTextExtent(label->GetLabel()));
  return label;
}

wxString Name(const tCoverItem& item) {
  // The item's short-string name, read as UTF-8 for the list.
  return wxString::FromUTF8(GetShortString(item.ItemName));
}

}  // namespace

TForm1::TForm1(wxWindow* owner, Program& program, DesktopDialogs& dialogs, FrameAction onFrame)
    : wxFrame(owner, wxID_ANY, "Main Control...", wxDefaultPosition, wxDefaultSize,
              kResizableToolWindowStyle),
      program_(program),
      dialogs_(dialogs),
      onFrame_(std::move(onFrame)) {
  // Each caption's width in the frame's font plus kTabPadding. For example, five captions of 40 px
  // give 5 × 84 = 420, and textWidth_ is 400 after the page margin.
  int tabsWidth = 0;
  for (const char* tab : kTabs) tabsWidth += GetTextExtent(tab).x + kTabPadding;
  textWidth_ = tabsWidth - kPageMargin;

  auto* back = new wxPanel(this);
  // Pages must exist before the Make*Tab calls, since each creates its panel inside it.
  Pages = new wxNotebook(back, wxID_ANY);
  Pages->AddPage(MakeMainTab(), kTabs[0]);
  Pages->AddPage(MakeItemsTab(), kTabs[1]);
  Pages->AddPage(MakeBackgroundTab(), kTabs[2]);
  Pages->AddPage(MakeRenderTab(), kTabs[3]);

  // The Log page is built inline. Its box, ed, is read-only, unwrapped and fed by AppendLogLine.
  auto* log = new wxPanel(Pages);
  // Sized from the start: a box laid out at nothing upsets its scroll bars.
  ed = new wxTextCtrl(log, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 200),
                      wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxTE_DONTWRAP);
  auto* logSizer = new wxBoxSizer(wxVERTICAL);
  logSizer->Add(Heading(log, "Log"), 0, wxALL, kGap);
  // The text box takes all the spare height of the page.
  logSizer->Add(ed, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
  log->SetSizer(logSizer);
  Pages->AddPage(log, kTabs[4]);

  auto* backSizer = new wxBoxSizer(wxVERTICAL);
  backSizer->Add(Pages, 1, wxEXPAND | wxALL, 2);
  back->SetSizer(backSizer);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(back, 1, wxEXPAND);
  SetSizerAndFit(sizer);
  // Fit can leave the window narrower than the tab strip. Raising the minimum to tabsWidth keeps
  // every caption visible, and SetClientSize applies it at once.
  SetMinClientSize(wxSize(std::max(GetClientSize().x, tabsWidth), GetClientSize().y));
  SetClientSize(GetMinClientSize());
  HideOnClose(*this);
}

wxWindow* TForm1::MakeMainTab() {
  auto* page = new wxPanel(Pages);
  auto* sizer = new wxBoxSizer(wxVERTICAL);

  const wxString kinds[] = {"BOX", "BOOK"};
  RadioGroup2 = new wxRadioBox(page, wxID_ANY, "Object", wxDefaultPosition, wxDefaultSize, 2, kinds,
                               2, wxRA_SPECIFY_COLS);
  // Index 1, BOOK, stays the object kind shown until CoverToControls sets the cover's.
  RadioGroup2->SetSelection(1);
  RadioGroup2->Bind(wxEVT_RADIOBOX, &TForm1::RadioGroup2Click, this);
  sizer->Add(RadioGroup2, 0, wxEXPAND | wxALL, kGap);

  auto* size = new wxStaticBoxSizer(wxVERTICAL, page, "Size");
  wxWindow* sizeBox = size->GetStaticBox();
  size->Add(Text(sizeBox, "You can modify proportions along X, Y and Z axis:", textWidth_), 0,
            wxALL, 4);
  auto* bars = new wxFlexGridSizer(2, 4, 4);
  // Column 1 holds the sliders and takes the spare width.
  bars->AddGrowableCol(1);
  const auto bar = [&](const char* caption) {
    bars->Add(Text(sizeBox, caption), 0, wxALIGN_CENTER_VERTICAL);
    // Each slider starts at 50, and all three share CheckBox1Click, which sends their values
    // together.
    auto* slider = new wxSlider(sizeBox, wxID_ANY, 50, kProportionBarMin, kProportionBarMax);
    slider->Bind(wxEVT_SLIDER, &TForm1::CheckBox1Click, this);
    bars->Add(slider, 1, wxEXPAND);
    return slider;
  };
  TrackBar17 = bar("X:");
  TrackBar18 = bar("Y:");
  TrackBar19 = bar("Z:");
  size->Add(bars, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  sizer->Add(size, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);

  auto* texture = new wxStaticBoxSizer(wxVERTICAL, page, "Texture");
  wxWindow* textureBox = texture->GetStaticBox();
  texture->Add(Text(textureBox, "There are 2 main facture textures.", textWidth_), 0, wxALL, 4);
  auto* pictures = new wxBoxSizer(wxHORIZONTAL);
  // Stores the new preview and Browse button through references, filling the member pointers named
  // at each call.
  const auto picture = [&](const char* caption, PicturePreview*& preview, wxButton*& browse) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Text(textureBox, caption), 0, wxBOTTOM, 2);
    preview = new PicturePreview(textureBox, wxSize(150, 150), PicturePreview::Fit::Whole);
    column->Add(preview, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 4);
    browse = new wxButton(textureBox, wxID_ANY, "Browse");
    column->Add(browse, 0, wxEXPAND);
    pictures->Add(column, 1, wxALL, 4);
  };
  picture("Cover", Im1, SpeedButton8);
  picture("Root", Im2, SpeedButton9);
  // Im1 with SpeedButton8 is main picture 1 (Cover) and Im2 with SpeedButton9 is picture 2 (Root),
  // the numbers BrowseMainPicture receives.
  SpeedButton8->Bind(wxEVT_BUTTON, &TForm1::SpeedButton8Click, this);
  SpeedButton9->Bind(wxEVT_BUTTON, &TForm1::SpeedButton9Click, this);
  texture->Add(pictures, 0, wxEXPAND);
  sizer->Add(texture, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);

  page->SetSizer(sizer);
  return page;
}

wxWindow* TForm1::MakeItemsTab() {
  auto* page = new wxPanel(Pages);
  auto* sizer = new wxBoxSizer(wxVERTICAL);

  auto* heading = new wxBoxSizer(wxHORIZONTAL);
  heading->Add(Heading(page, "Images  +"), 0, wxRIGHT, 4);
  heading->Add(Heading(page, "Captions"));
  sizer->Add(heading, 0, wxALL, kGap);

  // Single selection. A row index is the item index in program_.Cover.Items, since
  // ItemListRefreshed appends in order.
  List = new wxListBox(page, wxID_ANY, wxDefaultPosition, wxSize(-1, 260), 0, nullptr,
                       wxLB_SINGLE | wxLB_NEEDED_SB);
  List->SetFont(
      wxFont(wxFontInfo(List->GetFont().GetPointSize()).FaceName("Liberation Sans").Bold()));
  List->Bind(wxEVT_LISTBOX, &TForm1::ListClick, this);
  sizer->Add(List, 1, wxEXPAND | wxLEFT | wxRIGHT, kGap);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  SpeedButton10 = new wxButton(page, wxID_ANY, "ADD");
  SpeedButton11 = new wxButton(page, wxID_ANY, "EDIT");
  SpeedButton12 = new wxButton(page, wxID_ANY, "DELETE");
  for (wxButton* button : {SpeedButton10, SpeedButton11, SpeedButton12})
    buttons->Add(button, 1, wxRIGHT, button == SpeedButton12 ? 0 : 4);
  SpeedButton10->Bind(wxEVT_BUTTON, &TForm1::SpeedButton10Click, this);
  SpeedButton11->Bind(wxEVT_BUTTON, &TForm1::SpeedButton11Click, this);
  SpeedButton12->Bind(wxEVT_BUTTON, &TForm1::SpeedButton12Click, this);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, kGap);

  sizer->Add(Text(page, "*) Objects are written in drawing order", textWidth_), 0,
             wxLEFT | wxRIGHT | wxBOTTOM, kGap);
  page->SetSizer(sizer);
  return page;
}

wxWindow* TForm1::MakeBackgroundTab() {
  auto* page = new wxPanel(Pages);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const auto check = [this](wxWindow* parent, const char* caption,
                            void (TForm1::*handler)(wxCommandEvent&)) {
    auto* box = new wxCheckBox(parent, wxID_ANY, caption);
    box->Bind(wxEVT_CHECKBOX, handler, this);
    return box;
  };
  // A picture stretched over its preview, with its "Browse" and further buttons beside it.
  const auto pictureRow = [](wxWindow* parent, PicturePreview*& preview, wxButton*& browse) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    preview = new PicturePreview(parent, wxSize(160, 100), PicturePreview::Fit::Stretch);
    row->Add(preview, 0, wxRIGHT, kGap);
    auto* column = new wxBoxSizer(wxVERTICAL);
    browse = new wxButton(parent, wxID_ANY, "Browse");
    column->Add(browse, 0, wxEXPAND | wxBOTTOM, 4);
    row->Add(column, 1, wxEXPAND);
    // The column is returned so a caller can stack more buttons under Browse, as the background
    // row does.
    return std::make_pair(row, column);
  };

  auto* background = new wxStaticBoxSizer(wxVERTICAL, page, "Background");
  wxWindow* backgroundBox = background->GetStaticBox();
  auto [backgroundRow, backgroundButtons] = pictureRow(backgroundBox, im3, SpeedButton13);
  SpeedButton15 = new wxButton(backgroundBox, wxID_ANY, "Select back color");
  SpeedButton16 = new wxButton(backgroundBox, wxID_ANY, "Autosize output window", wxDefaultPosition,
                               wxDefaultSize, wxBORDER_NONE);
  backgroundButtons->Add(SpeedButton15, 0, wxEXPAND | wxBOTTOM, 4);
  backgroundButtons->Add(SpeedButton16, 0, wxEXPAND);
  background->Add(backgroundRow, 0, wxEXPAND | wxALL, 4);
  CheckBox23 = check(backgroundBox, "Draw static background picture", &TForm1::CheckBox23Click);
  background->Add(CheckBox23, 0, wxALL, 4);
  sizer->Add(background, 0, wxEXPAND | wxALL, kGap);
  SpeedButton13->Bind(wxEVT_BUTTON, &TForm1::SpeedButton13Click, this);
  SpeedButton15->Bind(wxEVT_BUTTON, &TForm1::SpeedButton15Click, this);
  SpeedButton16->Bind(wxEVT_BUTTON, &TForm1::SpeedButton16Click, this);

  auto* table = new wxStaticBoxSizer(wxVERTICAL, page, "Table");
  wxWindow* tableBox = table->GetStaticBox();
  // The table row needs no further buttons, so only the row is kept.
  auto tableRow = pictureRow(tableBox, Im4, SpeedButton14).first;
  table->Add(tableRow, 0, wxEXPAND | wxALL, 4);
  SpeedButton14->Bind(wxEVT_BUTTON, &TForm1::SpeedButton14Click, this);
  CheckBox24 = check(tableBox, "Draw table", &TForm1::CheckBox24Click);
  CheckBox25 = check(tableBox, "Draw wall", &TForm1::CheckBox25Click);
  CheckBox26 = check(tableBox, "Shadow", &TForm1::CheckBox26Click);
  CheckBox27 = check(tableBox, "Reflection", &TForm1::CheckBox27Click);
  // Chrome, the stencil fix and floor v.2 share CheckBox27Click with Reflection, which reads all
  // four boxes at once.
  CheckBox29 = check(tableBox, "Chrome", &TForm1::CheckBox27Click);
  CheckBox32 = check(tableBox, "Stencil Reflection fix", &TForm1::CheckBox27Click);
  CheckBox33 = check(tableBox, "Floor v.2", &TForm1::CheckBox27Click);
  // Two columns, with 4 px vertical and 8 px horizontal gaps.
  auto* checks = new wxGridSizer(2, 4, 8);
  for (wxCheckBox* box :
       {CheckBox24, CheckBox25, CheckBox26, CheckBox27, CheckBox29, CheckBox32, CheckBox33})
    checks->Add(box);
  table->Add(checks, 0, wxALL, 4);
  sizer->Add(table, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
  // Hidden after being added, so hidden boxes take no space. ShowHiddenChecks brings back all of
  // them but CheckBox25.
  for (wxCheckBox* box : {CheckBox25, CheckBox29, CheckBox32, CheckBox33}) box->Hide();

  page->SetSizer(sizer);
  return page;
}

wxWindow* TForm1::MakeRenderTab() {
  auto* page = new wxPanel(Pages);
  auto* sizer = new wxBoxSizer(wxVERTICAL);

  auto* effects = new wxStaticBoxSizer(wxVERTICAL, page, "Effects");
  wxWindow* box = effects->GetStaticBox();
  CheckBox28 = new wxCheckBox(box, wxID_ANY, "High quality rendering");
  CheckBox28->Bind(wxEVT_CHECKBOX, &TForm1::CheckBox28Click, this);
  effects->Add(CheckBox28, 0, wxALL, 4);
  effects->Add(Text(box,
                    "This feature uses accumulative antialiasing and works slow.\n"
                    "Click box once again to return to work mode.",
                    textWidth_),
               0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
  for (const char* line :
       {"-  Anti-aliasing", "-  Soft shadows and reflection", "-  Focus effects"})
    effects->Add(Text(box, line), 0, wxLEFT | wxRIGHT, 12);
  // Index 0..3 stands for 8, 16, 32 or 64 passes. CheckBox28Click and RadioGroup3Click send the
  // index, not the count.
  const wxString passes[] = {"8", "16", "32", "64"};
  RadioGroup3 = new wxRadioBox(box, wxID_ANY, "Quality", wxDefaultPosition, wxDefaultSize, 4,
                               passes, 4, wxRA_SPECIFY_COLS);
  RadioGroup3->SetSelection(0);
  RadioGroup3->Bind(wxEVT_RADIOBOX, &TForm1::RadioGroup3Click, this);
  effects->Add(RadioGroup3, 0, wxEXPAND | wxALL, 4);
  // Range 0..100, fed percentages by ShowHighQualityProgress.
  ProgressBar1 = new wxGauge(box, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 17));
  effects->Add(ProgressBar1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  effects->Add(
      Text(box, "! Dont't touch anything during HQ rendering to avoid bugs. !", textWidth_), 0,
      wxLEFT | wxRIGHT | wxBOTTOM, 4);
  sizer->Add(effects, 0, wxEXPAND | wxALL, kGap);

  CheckBox31 = new wxCheckBox(page, wxID_ANY, "Cut element edges");
  CheckBox31->Bind(wxEVT_CHECKBOX, &TForm1::CheckBox31Click, this);
  sizer->Add(CheckBox31, 0, wxLEFT | wxRIGHT | wxTOP, kGap + 4);
  sizer->Add(Text(page, "Render only parts of elements which situated directly on the surface.",
                  textWidth_),
             0, wxLEFT | wxRIGHT | wxTOP, kGap + 4);

  CheckBox30 = new wxCheckBox(page, wxID_ANY, "High quality texture resizing");
  CheckBox30->Bind(wxEVT_CHECKBOX, &TForm1::CheckBox30Click, this);
  sizer->Add(CheckBox30, 0, wxLEFT | wxRIGHT | wxTOP, kGap + 4);
  sizer->Add(Text(page,
                  "Use Lanczos3 filter during automatic resizing textures to power of 2.\n"
                  "Loading of textures will be a bit slow.",
                  textWidth_),
             0, wxLEFT | wxRIGHT | wxTOP, kGap + 4);
  sizer->Add(
      Text(page, "It's recoomended to use this filter during selecting of backround.", textWidth_),
      0, wxLEFT | wxRIGHT | wxTOP, kGap + 4);

  page->SetSizer(sizer);
  return page;
}

void TForm1::AppendLogLine(const std::string& line) {
  // Each call adds one line followed by a newline, converting from UTF-8.
  ed->AppendText(wxString::FromUTF8(line) + "\n");
}

std::string TForm1::LogText() const {
  // The whole log box contents, as UTF-8.
  return ed->GetValue().utf8_string();
}

void TForm1::CoverToControls() {
  // Refreshing is held for the whole refresh, so CheckBox1Click ignores any slider event arriving
  // while the bars are written.
  Flag refreshing(Refreshing);
  const DocumentTabState state = CoverTabState(program_.Cover);
  // With no object kind in the state, the radio box keeps its current choice.
  if (state.ObjectKind) RadioGroup2->SetSelection(*state.ObjectKind);
  TrackBar17->SetValue(state.Bars.X);
  TrackBar18->SetValue(state.Bars.Y);
  TrackBar19->SetValue(state.Bars.Z);
  CheckBox23->SetValue(state.DrawBackground);
  CheckBox24->SetValue(state.DrawTable);
  CheckBox25->SetValue(state.DrawWall);
  CheckBox26->SetValue(state.Shadow);
  CheckBox27->SetValue(state.Reflection);
  // The box is always cleared here. SetValue raises no CheckBox28Click, so only the control
  // changes.
  CheckBox28->SetValue(false);
  CheckBox29->SetValue(state.Chrome);
  ShowMainPictures();
}

void TForm1::ItemListRefreshed() {
  List->Clear();
  const tCover& cover = program_.Cover;
  // Rebuilt from scratch, holding at most kMaxItems names even when ItemCount is larger.
  for (int i = 0; i < cover.ItemCount && i < kMaxItems; ++i) List->Append(Name(cover.Items[i]));
  const int selected = program_.SelectedItem;
  // A selection outside the rebuilt list, such as -1 for none, is left unset.
  if (selected >= 0 && selected < static_cast<int>(List->GetCount())) List->SetSelection(selected);
  // Runs only after the list is filled and its selection restored.
  ItemListRefilled(program_);
}

void TForm1::ItemAdded(int n) {
  if (n < 0 || n >= kMaxItems) return;
  // Appends at the end, so n is expected to be the newest item's index. The selection moves only
  // when n falls inside the list.
  List->Append(Name(program_.Cover.Items[n]));
  if (n < static_cast<int>(List->GetCount())) List->SetSelection(n);
}

void TForm1::ItemRenamed(int i) {
  if (i < 0 || i >= static_cast<int>(List->GetCount())) return;
  // Only the row's text changes; the selection stays.
  List->SetString(static_cast<unsigned>(i), Name(program_.Cover.Items[i]));
}

void TForm1::ItemSelected(int i) {
  if (i >= 0 && i < static_cast<int>(List->GetCount())) List->SetSelection(i);
}

void TForm1::ShowHiddenChecks() {
  // Relayout is needed because the sizers gave the boxes no space while they were hidden.
  for (wxCheckBox* box : {CheckBox29, CheckBox32, CheckBox33}) box->Show();
  Relayout();
}

void TForm1::ShowHighQualityProgress(int percent) {
  // Clamped, so 130 shows as 100 and -5 as 0.
  ProgressBar1->SetValue(std::clamp(percent, 0, 100));
  // The passes run without returning to the event loop: the bar is drawn now or not at all.
  ProgressBar1->Update();
}

void TForm1::ShowMainPictures() {
  // Previews are 1-based: main picture n is stored at MainPictures[n - 1].
  for (int n = 1; n <= kMainPictureCount; ++n)
    Preview(n)->SetPicture(program_.MainPictures[static_cast<std::size_t>(n - 1)]);
}

PicturePreview* TForm1::Preview(int n) const {
  // The order sets the numbering: 1 Cover, 2 Root, 3 background, 4 table. n outside
  // 1..kMainPictureCount is not checked.
  const std::array<PicturePreview*, kMainPictureCount> previews = {Im1, Im2, im3, Im4};
  return previews[static_cast<std::size_t>(n - 1)];
}

void TForm1::Relayout() {
  // Each page is laid out before the frame, so a shown or hidden box reflows within its page.
  for (std::size_t i = 0; i < Pages->GetPageCount(); ++i) Pages->GetPage(i)->Layout();
  Layout();
}

void TForm1::RadioGroup2Click(wxCommandEvent&) {
  // The selection is read now and captured by value, so the action uses the index from the moment
  // of the click.
  const int index = RadioGroup2->GetSelection();
  onFrame_([this, index](Renderer&) { SetObjectKind(program_, index); });
}

void TForm1::CheckBox1Click(wxCommandEvent&) {
  // Skips events arriving while CoverToControls writes the sliders, so a refresh does not send the
  // same values back.
  if (Refreshing) return;
  // All three bars are sent together, even when only one moved.
  const ProportionBars bars{TrackBar17->GetValue(), TrackBar18->GetValue(), TrackBar19->GetValue()};
  onFrame_([bars](Renderer& renderer) { ApplySettings(renderer, bars); });
}

void TForm1::BrowseMainPicture(int n, PicturePreview* preview) {
  const std::optional<ChosenFile> chosen =
      dialogs_.ChooseFileToOpen(this, PictureDialogFilter(), std::string());
  // Cancelling the file dialog leaves everything unchanged.
  if (!chosen) return;
  try {
    // The preview below is updated from MainPictures[n - 1] only when this returns without
    // throwing.
    ChooseMainPicture(program_, n, chosen->Path, ReadChosenPicture);
  } catch (const InputError&) {
    return;  // told already; nothing changed
  } catch (const Error& error) {
    dialogs_.ShowMessage(this, error.what());
    return;
  }
  preview->SetPicture(program_.MainPictures[static_cast<std::size_t>(n - 1)]);
  // The next frame prepares the texture.
  onFrame_([](Renderer&) {});
}

void TForm1::SpeedButton8Click(wxCommandEvent&) {
  BrowseMainPicture(1, Im1);
}

void TForm1::SpeedButton9Click(wxCommandEvent&) {
  BrowseMainPicture(2, Im2);
}

void TForm1::SpeedButton13Click(wxCommandEvent&) {
  BrowseMainPicture(3, im3);
}

void TForm1::SpeedButton14Click(wxCommandEvent&) {
  BrowseMainPicture(4, Im4);
}

void TForm1::ListClick(wxCommandEvent&) {
  // wxNOT_FOUND comes when no row is selected.
  const int index = List->GetSelection();
  if (index == wxNOT_FOUND) return;
  ItemListClick(program_, index);
}

void TForm1::SpeedButton10Click(wxCommandEvent&) {
  bool added = false;
  // added is read right after onFrame_ returns. It stays false unless the action has run by then,
  // and the Edit Item window opens only for a new item.
  onFrame_([&added](Renderer& renderer) { added = AddListItem(renderer); });
  if (added && OnShowEditItem) OnShowEditItem();
}

void TForm1::SpeedButton11Click(wxCommandEvent&) {
  // Runs without onFrame_. The edit window opens only when EditListItem reports true and a handler
  // is set.
  if (EditListItem(program_) && OnShowEditItem) OnShowEditItem();
}

void TForm1::SpeedButton12Click(wxCommandEvent&) {
  onFrame_([](Renderer& renderer) { DeleteListItem(renderer); });
}

void TForm1::SpeedButton15Click(wxCommandEvent&) {
  program_.LogEvent("Setting back color");
  const RgbColour now = BackColour(program_.Cover);
  // The colour dialog starts from the cover's current back colour; cancel leaves it unchanged.
  const std::optional<wxColour> chosen =
      dialogs_.ChooseColour(this, wxColour(now.Red, now.Green, now.Blue));
  if (!chosen) return;
  const RgbColour colour{chosen->Red(), chosen->Green(), chosen->Blue()};
  onFrame_([this, colour](Renderer&) { SetBackColour(program_, colour); });
}

void TForm1::SpeedButton16Click(wxCommandEvent&) {
  onFrame_([this](Renderer&) { RequestAutosize(program_); });
}

void TForm1::CheckBox23Click(wxCommandEvent&) {
  const bool on = CheckBox23->GetValue();
  // Each check handler reads its box now, captures the value and maps the box to its own
  // CoverCheck.
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::DrawBackground, on); });
}

void TForm1::CheckBox24Click(wxCommandEvent&) {
  const bool on = CheckBox24->GetValue();
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::DrawTable, on); });
}

void TForm1::CheckBox25Click(wxCommandEvent&) {
  const bool on = CheckBox25->GetValue();
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::DrawWall, on); });
}

void TForm1::CheckBox26Click(wxCommandEvent&) {
  const bool on = CheckBox26->GetValue();
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::Shadow, on); });
}

void TForm1::CheckBox27Click(wxCommandEvent&) {
  // Order is Reflection, Chrome, stencil fix, floor v.2. Hidden boxes still send their values.
  const ReflectionChecks checks{CheckBox27->GetValue(), CheckBox29->GetValue(),
                                CheckBox32->GetValue(), CheckBox33->GetValue()};
  onFrame_([checks](Renderer& renderer) { SetReflectionChecks(renderer, checks); });
}

void TForm1::CheckBox28Click(wxCommandEvent&) {
  const bool on = CheckBox28->GetValue();
  // The quality index goes along with the switch, so turning high quality on uses the pass count
  // chosen at that moment.
  const int item = RadioGroup3->GetSelection();
  onFrame_([this, on, item](Renderer&) { SetHighQuality(program_, on, item); });
}

void TForm1::RadioGroup3Click(wxCommandEvent&) {
  const int item = RadioGroup3->GetSelection();
  // Sends the 0-based index, not the pass count.
  onFrame_([this, item](Renderer&) { SetQuality(program_, item); });
}

void TForm1::CheckBox30Click(wxCommandEvent&) {
  const bool on = CheckBox30->GetValue();
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::HQTextureResizing, on); });
}

void TForm1::CheckBox31Click(wxCommandEvent&) {
  const bool on = CheckBox31->GetValue();
  onFrame_([this, on](Renderer&) { SetCoverCheck(program_, CoverCheck::CutEdges, on); });
}

}  // namespace qe
