#pragma once
// "New...": a fresh cover named "unnamed" with the default pictures in its book folder.

namespace qe {

struct Program;

// Resets the document and the camera and copies the default main pictures into the book
// folder. A failure of the picture work (Program::Pictures) propagates to the caller.
void NewCover(Program& program);

}  // namespace qe
