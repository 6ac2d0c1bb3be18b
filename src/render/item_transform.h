#pragma once
// Where an item lies: the frame of its face on the object, then its place, turn and the small
// lift off the surface.

namespace qe {

struct Renderer;

// Multiplies the current modelview by item i's transform. faceOnly gives the face rotation and
// the BOX's face scale alone; otherwise the cut planes (with "Cut element edges"), the item's
// position and angle and the face offset follow. Does nothing when the item has no picture.
void ItemTransform(Renderer& renderer, int item, bool faceOnly);

}  // namespace qe
