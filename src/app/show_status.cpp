/*
 * Builds the main window's title from the version, the client area's size and a status text, and
 * hands it to the host to show.
 */
#include "app/show_status.h"

#include "app/program.h"

namespace qe {

std::string StatusTitle(int clientWidth, int clientHeight, const std::string& text) {
  return "Quirelle(" QUIRELLE_VERSION ") :: OpenGL  // " + std::to_string(clientWidth) + "x" +
         std::to_string(clientHeight) + " // " + text;
}

void ShowStatus(Program& program, const std::string& text) {
  program.host.SetTitle(StatusTitle(program.ClientWidth, program.ClientHeight, text));
}

}  // namespace qe
