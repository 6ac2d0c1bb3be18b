#pragma once
// Main pictures 1 "Cover", 2 "Root", 3 "Background" and 4 "Table" into their scene slots.

#include <string>

namespace qe {

class tGLScene;

// The first slot main picture n fills: the slots of the book model's kCoverMaterial and
// kRootMaterial for Cover and Root, kBackgroundSlot for Background, kLowerTableSlot for Table.
// -1 when there is none (no book model, or n out of 1..4).
int MainPictureSlot(tGLScene& scene, int n);

// Loads the prepared file at path into every slot of main picture n, releasing each slot first:
// Cover also into kCoverCopySlot, Table into kLowerTableSlot with the radial fade and
// kUpperTableSlot with the ring. Reads the file only. Load failures are reported by the scene
// and leave empty textures.
void LoadMainPictureTexture(tGLScene& scene, int n, const std::string& path);

}  // namespace qe
