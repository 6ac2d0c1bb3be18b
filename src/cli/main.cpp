// quirelle: with a subcommand it works headless; the desktop application comes with the windows.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/program_folder.h"
#include "cli/commands.h"

namespace {

// Each command takes two lines: its name and usage, then its summary indented by six spaces.
void PrintUsage(std::ostream& out) {
  out << "Usage: quirelle [--home DIR] COMMAND [ARGS...]\n"
         "       quirelle --help | --version\n\n"
         "Options:\n"
         "  --home DIR   use DIR as the program folder (also QUIRELLE_HOME)\n"
         "  --help       show this text\n"
         "  --version    show the version\n\n"
         "Commands:\n";
  for (const qe::Command& command : qe::Commands()) {
    std::string line = std::string("  ") + command.Name + " " + command.Usage;
    out << line << "\n      " << command.Summary << "\n";
  }
}

// Writes the message and the whole usage to stderr and gives the usage exit status, so every
// refusal before a command starts looks alike.
int UsageError(const std::string& message) {
  std::cerr << "quirelle: " << message << "\n\n";
  PrintUsage(std::cerr);
  return qe::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> home;
  // An empty QUIRELLE_HOME counts as unset, and a --home read below replaces it.
  if (const char* env = std::getenv("QUIRELLE_HOME"); env != nullptr && *env != '\0') home = env;

  int i = 1;
  // Options are read only up to the first argument that doesn't start with '-'; everything after
  // it, options included, belongs to the command. Options act in order, so "--bogus --help" is
  // refused before help is seen, and a lone "-" is refused as an unknown option.
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage(std::cout);
      return qe::kExitOk;
    }
    if (arg == "--version") {
      std::cout << "Quirelle " QUIRELLE_VERSION "\n";
      return qe::kExitOk;
    }
    if (arg == "--home") {
      if (i + 1 >= argc) return UsageError("--home needs a folder");
      home = argv[++i];
      continue;
    }
    if (arg.rfind("--home=", 0) == 0) {
      home = arg.substr(7);
      continue;
    }
    if (!arg.empty() && arg[0] == '-') return UsageError("unknown option " + arg);
    break;
  }

  if (i >= argc) {
    return UsageError("the desktop application is not available in this build; give a command");
  }

  const std::string name = argv[i];
  const qe::Command* command = nullptr;
  // Every command is compared; should two share a name, the later one is used.
  for (const qe::Command& c : qe::Commands()) {
    if (name == c.Name) command = &c;
  }
  if (command == nullptr) return UsageError("unknown command " + name);

  // The program folder is resolved only once a known command is found, so help, version and usage
  // errors never depend on it.
  const qe::ProgramFolderChoice folder =
      qe::ResolveProgramFolder(qe::ExecutableFolder(argv[0]), home);
  if (!folder.Error.empty()) {
    std::cerr << "quirelle: " << folder.Error << "\n";
    return qe::kExitFailed;
  }
  qe::CliContext context{argv[0], folder.Path};
  // The command receives only the arguments after its own name.
  const std::vector<std::string> args(argv + i + 1, argv + argc);
  return command->Run(context, args);
}
