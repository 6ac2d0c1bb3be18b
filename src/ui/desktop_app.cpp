/*
 * Names the application, makes the main frame the top window and records whether it started.
 * OnInit still returns true, so the run loop follows.
 */
#include "ui/desktop_app.h"

#include "ui/main_frame.h"

namespace qe {

bool DesktopApp::OnInit() {
  SetAppName("Quirelle");
  SetAppDisplayName("Quirelle");
  auto* frame = new TfrmGL(options_, nullptr);
  SetTopWindow(frame);
  startFailed_ = !frame->Started();
  return true;
}

}  // namespace qe
