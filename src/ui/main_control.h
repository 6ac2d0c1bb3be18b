#pragma once
// The Main Control window: a tool window over the main window. So far its notebook holds the
// Log tab, which shows the event log of this run.

#include <wx/frame.h>

#include <string>

class wxNotebook;
class wxTextCtrl;

namespace qe {

class TForm1 : public wxFrame {
 public:
  explicit TForm1(wxWindow* owner);

  // One line of the Log tab.
  void AppendLogLine(const std::string& line);
  // The Log tab's text, for the tests.
  std::string LogText() const;

 private:
  wxNotebook* pages_ = nullptr;
  wxTextCtrl* ed = nullptr;
};

}  // namespace qe
