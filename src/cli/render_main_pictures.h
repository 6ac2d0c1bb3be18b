#pragma once
// Main pictures given to "render" in place of the cover's own, so that one cover serves as a
// template for many books. They are prepared as the "Browse" buttons and the next frame prepare
// them, but into a temporary program folder that is removed afterwards: the cover's own book
// folder stays as it is.

#include "cli/main_picture_options.h"

namespace qe {

struct Program;
class tGLScene;

// Prepares every given main picture and loads it into its scene slots; with a new "Cover",
// items that light the cover through their relief ("Bump mapping with cover texture") show the
// new one too. Needs the cover's own textures loaded first. Returns false when a picture can't
// be read (reported through the host); throws std::exception when one can't be prepared.
bool UseMainPictures(Program& program, tGLScene& scene, const MainPictureFiles& files);

}  // namespace qe
