#pragma once
// The main window's title line: every status text reaches it through ShowStatus.

#include <string>

namespace qe {

struct Program;

// "Quirelle(1.0 b18) :: OpenGL  // <width>x<height> // " + text, with the client area's size.
std::string StatusTitle(int clientWidth, int clientHeight, const std::string& text);

void ShowStatus(Program& program, const std::string& text);

}  // namespace qe
