#include "session/command_message.h"

#include <iostream>

#include "app/printable.h"

namespace qe {

std::string CommandMessage(const std::string& command, const std::string& text) {
  std::string line = command.empty() ? "quirelle: " : "quirelle " + command + ": ";
  // A message box's lines ("Can't open cover", then the file and why) become parts of one line.
  std::string joined;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (!part.empty()) {
      if (!joined.empty()) joined += joined.back() == ':' ? " " : ": ";
      joined += part;
    }
    start = end + 1;
  }
  return line + EscapeNonPrintable(joined);
}

void PrintMessage(const std::string& command, const std::string& text) {
  std::cerr << CommandMessage(command, text) << '\n';
}

}  // namespace qe
