/*
 * Reads the program's arguments into an EntryRequest: global options come before the first word
 * that doesn't start with '-', and that word is then a command, "help" or a cover for the desktop
 * application. Early answers such as --help, --version or a usage error are recorded in Done.
 * RunCommand then finds or sets up the program folder and runs request.Run, so it needs a request
 * whose command has been set.
 */
#include "cli/entry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/error.h"
#include "app/program_folder.h"
#include "cli/options.h"
#include "session/command_message.h"

namespace qe {

namespace {

void PrintUsage(std::ostream& out) {
  // The command lines come from Commands(), in table order.
  out << "Usage: quirelle [--home DIR] COMMAND [ARGS...]\n"
         "       quirelle [--home DIR] [COVER.qe]   the desktop application\n"
         "       quirelle help [COMMAND] | --help | --version\n\n"
         "Options:\n"
         "  --home DIR   use DIR as the program folder (also QUIRELLE_HOME)\n"
         "  --help       show this text\n"
         "  --version    show the version\n\n"
         "Commands:\n";
  for (const Command& command : Commands()) {
    std::string line = std::string("  ") + command.Name + " " + command.Usage;
    out << line << "\n      " << command.Summary << "\n";
  }
  out << "  help [COMMAND]\n"
         "      show this text, or a command's usage and options (as COMMAND --help does)\n";
}

// Everything goes to stderr: the message, a blank line, the full usage; the result is the usage
// status 2.
int UsageError(const std::string& message) {
  PrintMessage("", message);
  std::cerr << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

// Exact, case-sensitive match on the name; nullptr when none matches.
const Command* FindCommand(const std::string& name) {
  for (const Command& c : Commands()) {
    if (name == c.Name) return &c;
  }
  return nullptr;
}

// "help" alone is the general usage; "help COMMAND" runs the command with --help, so both give
// the same text.
EntryRequest ReadHelp(EntryRequest request, const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintUsage(std::cout);
    request.Done = kExitOk;
  } else if (args.size() > 1) {
    request.Done = UsageError("help takes one command");
  } else if ((request.Run = FindCommand(args[0])) == nullptr) {
    request.Done = UsageError("unknown command " + args[0]);
  } else {
    request.Arguments = {"--help"};
  }
  return request;
}

// "Book.QE" counts whether it exists or not; any other word counts only when it names an existing
// regular file, and the error_code keeps a bad path from throwing.
bool NamesCoverFile(const std::string& arg) {
  std::string lower = arg;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.size() > 3 && lower.ends_with(".qe")) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(arg, ec);
}

}  // namespace

EntryRequest ReadEntry(int argc, char** argv) {
  EntryRequest request;
  // An empty variable is ignored; a later --home replaces this value.
  if (const char* env = std::getenv("QUIRELLE_HOME"); env != nullptr && *env != '\0')
    request.Home = env;

  int i = 1;
  // Stops at the first word not starting with '-'; --help and --version end the reading even when
  // other options follow.
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage(std::cout);
      request.Done = kExitOk;
      return request;
    }
    if (arg == "--version") {
      std::cout << "Quirelle " QUIRELLE_VERSION "\n";
      request.Done = kExitOk;
      return request;
    }
    if (arg == "--home") {
      if (i + 1 >= argc) {
        request.Done = UsageError("--home needs a folder");
        return request;
      }
      request.Home = argv[++i];
      continue;
    }
    if (arg.rfind("--home=", 0) == 0) {
      request.Home = arg.substr(7);
      continue;
    }
    if (!arg.empty() && arg[0] == '-') {
      request.Done = UsageError("unknown option " + arg);
      return request;
    }
    break;
  }
  // No command word: the request comes back with neither a command nor a cover.
  if (i >= argc) return request;

  const std::string name = argv[i];
  const std::vector<std::string> rest(argv + i + 1, argv + argc);
  if (name == "help") return ReadHelp(std::move(request), rest);
  request.Run = FindCommand(name);
  // A command name wins over a file of the same name in the current folder.
  if (request.Run == nullptr && NamesCoverFile(name)) {
    request.Cover = name;
    return request;
  }
  if (request.Run == nullptr) {
    request.Done = UsageError("unknown command " + name);
    return request;
  }
  request.Arguments = rest;
  return request;
}

int RunCommand(const EntryRequest& request, const std::string& executablePath) {
  std::string folder;
  // A command answers --help before it looks at the program folder, so asking for help neither
  // needs one nor sets one up.
  if (!OptionParser::AsksHelp(request.Arguments)) {
    bool seeded = false;
    try {
      folder = ResolveProgramFolder(ExecutableFolder(executablePath), request.Home, &seeded);
    } catch (const Error& e) {
      PrintMessage("", e.what());
      return kExitFailed;
    }
    if (seeded) {
      // The folder ends with '/', so the last character is dropped for the message.
      PrintMessage("", folder.substr(0, folder.size() - 1) +
                           " was set up as a program folder (the shipped pictures, models and "
                           "quirelle.cfg were copied in)");
    }
  }
  CliContext context{executablePath, folder};
  // Any std::exception the command lets through becomes status 1 under the command's name.
  try {
    return request.Run->Run(context, request.Arguments);
  } catch (const std::exception& e) {
    // What the core does not expect, out of memory say, fails the work like any other failure.
    PrintMessage(request.Run->Name, e.what());
    return kExitFailed;
  }
}

}  // namespace qe
