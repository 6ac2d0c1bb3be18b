/*
 * Registers the .qe cover type with a freedesktop desktop. It builds a shared-mime-info XML and a
 * desktop entry, and writes each under the user's data folder only when its text differs from what
 * is there. The database tools then run only for the files that changed. A failed write shows one
 * message box, is logged, and makes RegisterFileType return false.
 */
#include "session/file_type.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/program.h"
#include "codecs/file_io.h"

// Passed to posix_spawnp so the tool runs with this process's environment.
extern char** environ;

namespace qe {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFailure = "Can't modify regestry to register file accociation for QE files.";

// The executable as one argument of an Exec key: quoted when it holds a reserved character,
// with the quoting's own escapes, then the escapes of a desktop entry's string value.
std::string ExecArgument(const std::string& path) {
  // A path that holds none of these goes into Exec unquoted.
  const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string argument;
  if (path.find_first_of(reserved) == std::string::npos) {
    argument = path;
  } else {
    argument = "\"";
    for (char c : path) {
      // Inside the quotes these four get a backslash; the second loop then doubles each backslash
      // and percent sign for the string value, so /a b/x$ becomes "/a b/x\$" and then "/a b/x\\$".
      if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
      argument += c;
    }
    argument += '"';
  }
  std::string value;
  for (char c : argument) {
    if (c == '\\') value += '\\';
    if (c == '%') value += '%';
    value += c;
  }
  return value;
}

// True when the file holds exactly text.
bool Holds(const std::string& path, const std::string& text) {
  std::vector<std::uint8_t> data;
  return ReadWholeFile(path, data) && std::string(data.begin(), data.end()) == text;
}

// Writes text to path unless it holds it already; throws nothing, returns false on failure.
bool Update(const std::string& path, const std::string& text, bool& changed) {
  // An unchanged file leaves changed false, so its database tool is not run.
  if (Holds(path, text)) return true;
  std::error_code ec;
  // Parent folders such as mime/packages may not exist yet at the first start.
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) return false;
  if (!WriteFileAtomically(path, text.data(), text.size()).empty()) return false;
  // Set only after a successful write, so a failure never triggers a refresh.
  changed = true;
  return true;
}

// Runs a desktop database tool on a folder when the tool exists; its outcome does not matter.
void Refresh(const char* tool, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The tool's output is discarded on stdout and stderr.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string name = tool;
  std::string argument = folder;
  char* argv[] = {name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // When the tool can't be spawned, for example because it is not on PATH, nothing is waited for;
  // otherwise waitpid blocks until it ends and reaps it.
  if (posix_spawnp(&pid, tool, &actions, nullptr, argv, environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

std::string CoverMimeInfo() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kCoverMimeType +
         "\">\n"
         "    <comment>Quirelle cover</comment>\n"
         "    <glob pattern=\"*.qe\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string DesktopEntry(const std::string& executablePath) {
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Quirelle\n"
             "GenericName=3D Cover Maker\n"
             "Comment=Turn flat artwork into a 3D picture of a book or a box\n"
             "Exec=") +
         ExecArgument(executablePath) +
         " %f\n"
         "Icon=quirelle\n"
         "Terminal=false\n"
         "Categories=Graphics;3DGraphics;\n"
         "Keywords=3D;book;box;cover;mockup;render;\n"
         "MimeType=" +
         kCoverMimeType + ";\n";
}

std::string UserDataFolder() {
  // Used only when it is an absolute path; an empty or relative value falls back to HOME. Both
  // results end in a slash so callers can append subpaths directly.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
    return std::string(data) + "/";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::string(home) + "/.local/share/";
  return "";
}

bool RegisterFileType(Program& program, const std::string& executablePath,
                      const std::string& dataFolder) {
  program.LogEvent("Registering file type .QE");
  bool mimeChanged = false;
  bool desktopChanged = false;
  // Short-circuits: an empty folder writes nothing, and a failed MIME file keeps the desktop entry
  // from being written.
  const bool written =
      !dataFolder.empty() &&
      Update(dataFolder + "mime/packages/quirelle.xml", CoverMimeInfo(), mimeChanged) &&
      Update(dataFolder + "applications/quirelle.desktop", DesktopEntry(executablePath),
             desktopChanged);
  if (!written) {
    program.host.MessageBox(kFailure);
    program.LogEvent("FAILED");
    program.LogEvent(kFailure);
    return false;
  }
  if (mimeChanged) Refresh("update-mime-database", dataFolder + "mime");
  if (desktopChanged) Refresh("update-desktop-database", dataFolder + "applications");
  return true;
}

}  // namespace qe
