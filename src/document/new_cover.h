#pragma once
// "New...": a fresh cover named "unnamed" with the default pictures in its book folder.

#include <string>

namespace qe {

struct Program;

// Resets the document and the camera and copies the default main pictures into the book
// folder. A failure of the picture work (Program::Pictures) propagates to the caller. A caller
// that must not share books/unnamed with other runs names a book folder of its own.
void NewCover(Program& program, const std::string& bookName = "unnamed");

}  // namespace qe
