#include "ui/tool_window.h"

#include <wx/toplevel.h>

namespace qe {

// A close that can be vetoed only hides the window; a forced one is passed on, so the window gets
// destroyed.
void HideOnClose(wxTopLevelWindow& window) {
  window.Bind(wxEVT_CLOSE_WINDOW, [&window](wxCloseEvent& event) {
    if (!event.CanVeto()) {
      event.Skip();
      return;
    }
    event.Veto();
    window.Hide();
  });
}

}  // namespace qe
