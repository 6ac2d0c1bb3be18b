// quirelle: with a command it works headless; without one it is the desktop application.

#include <csignal>

#include "app/time_locale.h"
#include "cli/entry.h"
#include "ui/desktop.h"

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with a reason, and the work is put back or
  // reported, instead of the process being killed with a temporary file left beside the output.
  std::signal(SIGXFSZ, SIG_IGN);
  // Dates and times in the log follow the user's locale; numbers stay as the files hold them.
  qe::UseUserTimeLocale();
  const qe::EntryRequest request = qe::ReadEntry(argc, argv);
  if (request.Done) return *request.Done;
  if (request.Run != nullptr) return qe::RunCommand(request, argv[0]);
  return qe::RunDesktop({argv[0], request.Home, request.Cover});
}
