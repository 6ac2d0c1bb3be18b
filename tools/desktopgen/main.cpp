// Writes the desktop entry and the cover file type that an install puts under share/ into the
// folder named on the command line. They are the texts the program itself writes under
// $XDG_DATA_HOME at start, so an installed copy and a started one describe themselves alike.

#include <iostream>
#include <string>

#include "codecs/file_io.h"
#include "session/file_type.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  const std::string error = qe::WriteFileAtomically(path, text.data(), text.size());
  if (error.empty()) return true;
  std::cerr << "Can't write " << path << ": " << error << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: quirelle_desktopgen FOLDER\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  // An installed entry names the program as the desktop finds it on the PATH; the one written
  // at start names the executable that wrote it.
  const bool written = Write(folder + "quirelle.desktop", qe::DesktopEntry("quirelle")) &&
                       Write(folder + "quirelle.xml", qe::CoverMimeInfo());
  return written ? 0 : 1;
}
