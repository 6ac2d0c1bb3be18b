#include "ui/dialogs.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace qe {

namespace {

std::optional<ChosenFile> RunFileDialog(wxWindow* parent, const std::string& filter,
                                        const std::string& folder, long style) {
  wxFileDialog dialog(parent, wxFileSelectorPromptStr, wxString::FromUTF8(folder), wxEmptyString,
                      wxString::FromUTF8(filter), style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return ChosenFile{dialog.GetPath().utf8_string(), dialog.GetFilterIndex()};
}

class WxDialogs : public DesktopDialogs {
 public:
  std::optional<ChosenFile> ChooseFileToOpen(wxWindow* parent, const std::string& filter,
                                             const std::string& folder) override {
    return RunFileDialog(parent, filter, folder, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  }
  std::optional<ChosenFile> ChooseFileToSave(wxWindow* parent, const std::string& filter,
                                             const std::string& folder) override {
    return RunFileDialog(parent, filter, folder, wxFD_SAVE);
  }
  void ShowMessage(wxWindow* parent, const std::string& text) override {
    wxMessageBox(wxString::FromUTF8(text), "Quirelle", wxOK, parent);
  }
  std::optional<wxColour> ChooseColour(wxWindow* parent, const wxColour& initial) override {
    wxColourData data;
    data.SetColour(initial);
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetColourData().GetColour();
  }
  void OpenInBrowser(const std::string& address) override {
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
  }
};

}  // namespace

std::unique_ptr<DesktopDialogs> MakeWxDialogs() {
  return std::make_unique<WxDialogs>();
}

}  // namespace qe
