#include "cli/commands.h"

namespace qe {

int RunInfo(CliContext& context, const std::vector<std::string>& args);

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "COVER.qe", "print the cover document as JSON (the cover is only read)", RunInfo},
  };
  return commands;
}

}  // namespace qe
