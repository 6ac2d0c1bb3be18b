#pragma once
// Opening a cover file into the program.

#include <string>

namespace qe {

struct Program;

// Replaces the document by the cover file at path, loads its pictures (Program::Pictures),
// restores camera and window and writes the working copy books/current.qe. A missing file does
// nothing. A file that can't be read or checked is refused with a message and leaves the
// document as it was. Returns true when the cover was opened and saved as the working copy.
bool OpenBook(Program& program, const std::string& path);

// "Open...": the slow frames that follow raise no low frame-rate warning.
bool OpenCover(Program& program, const std::string& path);

}  // namespace qe
