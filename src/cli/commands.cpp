#include "cli/commands.h"

namespace qe {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {};
  return commands;
}

}  // namespace qe
