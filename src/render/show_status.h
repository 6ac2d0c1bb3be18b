#pragma once
// The main window's title line.

#include <string>

namespace qe {

struct Renderer;

// "Quirelle(1.0 b18) :: OpenGL  // <width>x<height> // " + text, with the client area's size.
void ShowStatus(Renderer& renderer, const std::string& text);

}  // namespace qe
