#pragma once
// Main pictures 1 "Cover", 2 "Root", 3 "Background" and 4 "Table" into their scene slots.

#include <string>

namespace qe {

class tGLScene;

// The first slot main picture n fills: the slots of the book model's materials 0 and 2 for
// Cover and Root, 12 for Background, 13 for Table. -1 when there is none (no book model, or n
// out of 1..4).
int MainPictureSlot(tGLScene& scene, int n);

// Loads the prepared file at path into every slot of main picture n, releasing each slot first:
// Cover also into slot 18, Table into 13 with the radial fade and 14 with the ring. Reads the
// file only. Load failures are reported by the scene and leave empty textures.
void LoadMainPictureTexture(tGLScene& scene, int n, const std::string& path);

}  // namespace qe
