#pragma once
// What the command line asks for before any work starts: the program folder, and either a
// command or the desktop application with an optional cover.

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace qe {

struct EntryRequest {
  // Set when the entry has answered already (--help, --version, a wrong option): the exit status.
  std::optional<int> Done;
  std::optional<std::string> Home;     // --home DIR or QUIRELLE_HOME
  const Command* Run = nullptr;        // null: the desktop application
  std::vector<std::string> Arguments;  // after the command
  std::optional<std::string> Cover;    // the desktop's cover file, when one is given
};

// Reads the options before the command. A first argument that is no command but names a cover
// file (it ends in .qe or is a file) is the desktop's cover. Help, version and errors are printed
// here.
EntryRequest ReadEntry(int argc, char** argv);

// Resolves the program folder and runs the command. Returns the exit status.
int RunCommand(const EntryRequest& request, const std::string& executablePath);

}  // namespace qe
