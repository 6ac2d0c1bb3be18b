#include "ui/desktop.h"

#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/error.h"
#include "app/printable.h"
#include "app/program_folder.h"
#include "session/file_type.h"
#include "ui/desktop_app.h"
#include "ui/display.h"

namespace qe {

int RunDesktop(const DesktopStart& start) {
  // The drawing surface is GLX: under Wayland the toolkit goes through XWayland.
  setenv("GDK_BACKEND", "x11", 1);
  if (!DisplayAvailable()) {
    std::cerr << kNoDisplayMessage << "\n";
    return 1;
  }
  DesktopOptions options;
  try {
    options.ProgramFolder =
        ResolveProgramFolder(ExecutableFolder(start.ExecutablePath), start.Home);
  } catch (const Error& e) {
    // The folder may come from the environment and hold any bytes.
    std::cerr << "quirelle: " << OneLine(e.what()) << "\n";
    return 1;
  }
  options.Cover = start.Cover;
  options.DataFolder = UserDataFolder();
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  options.ExecutablePath = ec ? start.ExecutablePath : self.string();

  // The toolkit sees none of our arguments.
  int argc = 1;
  std::string program = start.ExecutablePath;
  char* argv[] = {program.data(), nullptr};
  auto* app = new DesktopApp(options);
  wxApp::SetInstance(app);
  if (!wxEntryStart(argc, argv)) {
    std::cerr << kNoDisplayMessage << "\n";
    return 1;
  }
  int status = 1;
  if (app->CallOnInit()) {
    status = app->OnRun();
    if (app->StartFailed()) status = 1;
    app->OnExit();
  }
  wxEntryCleanup();
  return status;
}

}  // namespace qe
