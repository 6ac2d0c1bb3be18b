#pragma once
// The desktop application: the windows over the core, run until the main window closes.

#include <optional>
#include <string>

namespace qe {

struct DesktopStart {
  std::string ExecutablePath;
  std::optional<std::string> Home;   // --home DIR or QUIRELLE_HOME
  std::optional<std::string> Cover;  // the cover file given on the command line
};

inline constexpr const char* kNoDisplayMessage =
    "quirelle: no display to open the windows on; the commands info, new and render work "
    "without one (quirelle --help)";

// Returns the exit status: 0 when the main window closed, 1 when there is no display, no program
// folder or no GL context for the window.
int RunDesktop(const DesktopStart& start);

}  // namespace qe
