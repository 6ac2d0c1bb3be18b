#pragma once
// The application object: makes the main window and runs until it closes.

#include <wx/app.h>

#include "ui/desktop_options.h"

namespace qe {

class DesktopApp : public wxApp {
 public:
  explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

  bool OnInit() override;

 private:
  DesktopOptions options_;
};

}  // namespace qe
