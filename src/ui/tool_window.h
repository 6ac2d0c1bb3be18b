#pragma once
// What the program's small windows share.

#include <wx/event.h>

class wxTopLevelWindow;

namespace qe {

// The close box hides the window, which lives for the whole run; the main window's end, which
// can't be vetoed, destroys it.
void HideOnClose(wxTopLevelWindow& window);

}  // namespace qe
