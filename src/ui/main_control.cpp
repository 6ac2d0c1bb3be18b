#include "ui/main_control.h"

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "ui/tool_window.h"

namespace qe {

namespace {

constexpr long kToolWindowStyle =
    wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT;

}  // namespace

TForm1::TForm1(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, "Main Control...", wxDefaultPosition, wxSize(320, 560),
              kToolWindowStyle) {
  pages_ = new wxNotebook(this, wxID_ANY);
  ed = new wxTextCtrl(pages_, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                      wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxTE_DONTWRAP);
  pages_->AddPage(ed, "Log");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(pages_, 1, wxEXPAND);
  SetSizer(sizer);
  HideOnClose(*this);
}

void TForm1::AppendLogLine(const std::string& line) {
  ed->AppendText(wxString::FromUTF8(line) + "\n");
}

std::string TForm1::LogText() const {
  return ed->GetValue().utf8_string();
}

}  // namespace qe
