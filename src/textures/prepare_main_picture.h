#pragma once
// A main picture into its book folder file main<n>.jpg and its scene slots.

#include <string>

namespace qe {

struct Program;
class tGLScene;

// Prepares main picture Flags.TextureSlot (1 to 4) from Program::MainPictures: writes it as a
// JPEG of quality 100 (resized to its texture size when it is not one), sets Flags.TexturePath
// to that file, loads it into the picture's slots and clears Flags.TextureReloadRequest.
// Throws Error when the picture cannot be encoded or written (PictureError), the book folder
// cannot be made, or the slot is not 1..4; the file, the slots and the flags are then as they
// were.
void PrepareMainPicture(Program& program, tGLScene& scene);

// The file work of PrepareMainPicture alone, for covers made without drawing: main picture
// Flags.TextureSlot into the book folder, Flags.TexturePath set and the request cleared.
void PrepareMainPictureFile(Program& program);

// The same work for main picture n into main<n>.jpg of a folder of the caller's, which must
// exist; the flags stay as they are. Returns the file's path.
std::string PrepareMainPictureIn(Program& program, tGLScene& scene, int n,
                                 const std::string& folder);

}  // namespace qe
