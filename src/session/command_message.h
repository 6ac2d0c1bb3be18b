#pragma once
// The command line's messages on stderr, all in one form: "quirelle COMMAND: what happened: why".

#include <string>

namespace qe {

// The text as one such line, without its line break: the text's line breaks become ": ", and
// bytes that are not printable (in names) are escaped. An empty command gives "quirelle: text".
std::string CommandMessage(const std::string& command, const std::string& text);

// Writes CommandMessage and a line break to stderr.
void PrintMessage(const std::string& command, const std::string& text);

}  // namespace qe
