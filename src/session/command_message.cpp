#include "session/command_message.h"

#include <iostream>

#include "app/printable.h"

namespace qe {

std::string CommandMessage(const std::string& command, const std::string& text) {
  const std::string line = command.empty() ? "quirelle: " : "quirelle " + command + ": ";
  // A message box's lines ("Can't open cover", then the file and why) become parts of one line.
  return line + OneLine(text);
}

void PrintMessage(const std::string& command, const std::string& text) {
  std::cerr << CommandMessage(command, text) << '\n';
}

}  // namespace qe
