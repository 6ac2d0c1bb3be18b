#pragma once
// Subcommands of the command line. Each gets its arguments after the subcommand's name and
// returns the exit status: 0 done, 1 the work failed, 2 the command line was wrong.

#include <string>
#include <vector>

namespace qe {

struct CliContext {
  std::string ExecutablePath;
  std::string ProgramFolder;  // with a trailing '/'
};

struct Command {
  const char* Name;
  std::string Usage;    // the arguments, for the usage text
  const char* Summary;  // one line
  int (*Run)(CliContext& context, const std::vector<std::string>& args);
};

const std::vector<Command>& Commands();

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace qe
