#pragma once
// The main window's menu bar.

#include <wx/defs.h>

class wxMenuBar;

namespace qe {

enum MainMenuId : int {
  kNew1 = wxID_HIGHEST + 1,
  kOpen1,
  kSave1,
  kExport1,
  kExit1,
  kViewbar1,
  kMainControlwindow1,
  kEdititemwindow1,
  kUsermanual1,
  kAbout2,
};

// File, Window and Help.
wxMenuBar* MakeMainMenu();

}  // namespace qe
