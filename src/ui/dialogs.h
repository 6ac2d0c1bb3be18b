#pragma once
// The dialogs the main window opens, behind one seam: tests supply the chosen names and collect
// the messages instead of showing modal windows.

#include <wx/colour.h>

#include <memory>
#include <optional>
#include <string>

#include "session/export_drawing.h"
#include "textures/text_picture.h"

class wxWindow;

namespace qe {

struct ChosenFile {
  std::string Path;
  int FilterIndex = 0;  // the position of the chosen filter in the dialog's list
};

class DesktopDialogs {
 public:
  virtual ~DesktopDialogs() = default;

  // A file to open or to save to; nothing on cancel. filter is "caption|pattern|..." as wx
  // takes it.
  virtual std::optional<ChosenFile> ChooseFileToOpen(wxWindow* parent, const std::string& filter,
                                                     const std::string& folder) = 0;
  // The dialog replaces an existing file without asking.
  virtual std::optional<ChosenFile> ChooseFileToSave(wxWindow* parent, const std::string& filter,
                                                     const std::string& folder) = 0;
  // The export's size, smoothing and (for PNG) transparency after its file; nothing on cancel.
  virtual std::optional<ExportLook> ChooseExportLook(wxWindow* parent, const ExportLook& start,
                                                     bool png) = 0;
  // A font for text items, starting from current; nothing on cancel.
  virtual std::optional<TextFont> ChooseFont(wxWindow* parent, const TextFont& current) = 0;
  virtual void ShowMessage(wxWindow* parent, const std::string& text) = 0;
  // A colour, starting from initial; nothing on cancel.
  virtual std::optional<wxColour> ChooseColour(wxWindow* parent, const wxColour& initial) = 0;
  // The address goes to the user's web browser.
  virtual void OpenInBrowser(const std::string& address) = 0;
};

// The toolkit's own file dialogs and message boxes.
std::unique_ptr<DesktopDialogs> MakeWxDialogs();

}  // namespace qe
