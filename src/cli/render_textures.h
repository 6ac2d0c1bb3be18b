#pragma once
// A cover's pictures from its book folder into the scene slots that opening the cover fills,
// reading the files only: nothing is re-encoded or resized on disk.

namespace qe {

struct Program;
class tGLScene;

// Main pictures 1 to 4, then every item's picture converted as its method asks. A picture that
// can't be loaded is reported by the scene's loaders and leaves its slot empty.
void LoadCoverTexturesReadOnly(Program& program, tGLScene& scene);

}  // namespace qe
