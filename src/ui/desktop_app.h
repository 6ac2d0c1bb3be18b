#pragma once
// The application object: makes the main window and runs until it closes.

#include <wx/app.h>

#include "ui/desktop_options.h"

namespace qe {

class DesktopApp : public wxApp {
 public:
  explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

  bool OnInit() override;
  // The main window could not start (no GL context): the program ends with status 1.
  bool StartFailed() const { return startFailed_; }

 private:
  DesktopOptions options_;
  bool startFailed_ = false;
};

}  // namespace qe
