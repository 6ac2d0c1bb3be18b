#pragma once
// The cover file type made known to the desktop at every start, the freedesktop way: a
// shared-mime-info type for *.qe and a desktop entry that opens such files with this program.

#include <string>

namespace qe {

struct Program;

inline constexpr const char* kCoverMimeType = "application/x-quirelle-cover";

// The files as they should read for the program at executablePath. An install ships the same
// texts for "quirelle" (tools/desktopgen); the entry written at start hides the installed one of
// the same name, so it names the installed icon too.
std::string CoverMimeInfo();
std::string DesktopEntry(const std::string& executablePath);

// The data folder the two files go under: $XDG_DATA_HOME, else ~/.local/share. Empty when
// neither is known.
std::string UserDataFolder();

// Logs "Registering file type .QE" and writes, under dataFolder, mime/packages/quirelle.xml and
// applications/quirelle.desktop where their content differs (each through a temporary file),
// then refreshes the desktop's databases when their tools exist. A failure shows the message
// box and logs "FAILED" and the message; start-up goes on. Returns whether it worked.
bool RegisterFileType(Program& program, const std::string& executablePath,
                      const std::string& dataFolder);

}  // namespace qe
