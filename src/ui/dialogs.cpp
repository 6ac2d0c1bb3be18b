/*
 * Implements DesktopDialogs with the toolkit's modal dialogs, handed out through MakeWxDialogs.
 * Every chooser returns an empty optional when its dialog ends with anything but OK. A TColor is
 * packed with red in the low byte, green next and blue above it, and it is converted both ways for
 * the font dialog. Choosing a font runs two dialogs in a row: the font dialog, then a colour
 * dialog. Cancelling the colour dialog keeps the old colour while the chosen font still stands.
 */
#include "ui/dialogs.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

#include "ui/export_options.h"

namespace qe {

namespace {

std::optional<ChosenFile> RunFileDialog(wxWindow* parent, const std::string& filter,
                                        const std::string& folder, long style) {
  wxFileDialog dialog(parent, wxFileSelectorPromptStr, wxString::FromUTF8(folder), wxEmptyString,
                      wxString::FromUTF8(filter), style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // The full path comes with the filter index, so the caller knows which entry of the filter list
  // was active.
  return ChosenFile{dialog.GetPath().utf8_string(), dialog.GetFilterIndex()};
}

wxColour ToWxColour(TColor colour) {
  // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33; any bits above blue are dropped.
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColor FromWxColour(const wxColour& colour) {
  return TColor(colour.Red()) | TColor(colour.Green()) << 8 | TColor(colour.Blue()) << 16;
}

std::optional<TextFont> RunFontDialog(wxWindow* parent, const TextFont& current) {
  wxFontData data;
  // A size of zero or below falls back to the default TextFont size for the dialog's starting
  // font.
  data.SetInitialFont(wxFont(wxFontInfo(current.Size > 0 ? current.Size : TextFont{}.Size)
                                 .FaceName(wxString::FromUTF8(current.Name))
                                 .Bold(current.Style & fsBold)
                                 .Italic(current.Style & fsItalic)
                                 .Underlined(current.Style & fsUnderline)
                                 .Strikethrough(current.Style & fsStrikeOut)));
  data.SetColour(ToWxColour(current.Color));
  data.EnableEffects(true);
  wxFontDialog dialog(parent, data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const wxFont font = dialog.GetFontData().GetChosenFont();
  TextFont chosen = current;
  // An empty face name from the dialog keeps the current name.
  if (!font.GetFaceName().empty()) chosen.Name = font.GetFaceName().utf8_string();
  // The size is rounded to whole points and is never below 1; 10.5 becomes 11.
  chosen.Size = std::max(1, static_cast<int>(std::lround(font.GetFractionalPointSize())));
  // Underline and strike-out are not offered by every toolkit's dialog; they stay as they were.
  chosen.Style = current.Style & (fsUnderline | fsStrikeOut);
  // Bold and italic come only from the returned font: semibold or heavier counts as bold, and any
  // slant other than normal counts as italic.
  if (font.GetNumericWeight() >= wxFONTWEIGHT_SEMIBOLD) chosen.Style |= fsBold;
  if (font.GetStyle() != wxFONTSTYLE_NORMAL) chosen.Style |= fsItalic;
  // GTK's font chooser has no colour; the colour dialog follows it.
  wxColourData colours;
  colours.SetColour(ToWxColour(current.Color));
  wxColourDialog colourDialog(parent, &colours);
  // Cancelling here keeps the current colour but still returns the chosen font.
  if (colourDialog.ShowModal() == wxID_OK)
    chosen.Color = FromWxColour(colourDialog.GetColourData().GetColour());
  return chosen;
}

class WxDialogs : public DesktopDialogs {
 public:
  std::optional<ChosenFile> ChooseFileToOpen(wxWindow* parent, const std::string& filter,
                                             const std::string& folder) override {
    // wxFD_FILE_MUST_EXIST makes the dialog accept only names of existing files.
    return RunFileDialog(parent, filter, folder, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  }
  std::optional<ChosenFile> ChooseFileToSave(wxWindow* parent, const std::string& filter,
                                             const std::string& folder) override {
    return RunFileDialog(parent, filter, folder, wxFD_SAVE);
  }
  std::optional<ExportLook> ChooseExportLook(wxWindow* parent, const ExportLook& start,
                                             bool png) override {
    return AskExportLook(parent, start, png);
  }
  std::optional<TextFont> ChooseFont(wxWindow* parent, const TextFont& current) override {
    return RunFontDialog(parent, current);
  }
  void ShowMessage(wxWindow* parent, const std::string& text) override {
    // The box carries the program name as its caption and has only an OK button.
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
