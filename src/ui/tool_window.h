#pragma once
// What the program's small windows share.

#include <wx/event.h>
#include <wx/frame.h>

class wxTopLevelWindow;

namespace qe {

// The tool windows float on the main window, with a small caption of their own.
inline constexpr long kToolWindowStyle =
    wxCAPTION | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT;

// Set while the scope runs: the handlers it calls see what is going on.
class Flag {
 public:
  explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
  ~Flag() { flag_ = false; }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

 private:
  bool& flag_;
};

// The close box hides the window, which lives for the whole run; the main window's end, which
// can't be vetoed, destroys it.
void HideOnClose(wxTopLevelWindow& window);

}  // namespace qe
