#pragma once
// The width proportion that gives the object's front the shape of its front picture, so cover
// art is shown neither stretched nor squeezed.

namespace qe {

// The proportion along X (width) for which the front of an object of this kind, at the height
// proportion sizeY, has the picture's width-to-height ratio; kept to the proportion bars' steps
// of 0.02 and to their range 0.2 ... 2.0.
float FrontWidthProportion(int pictureWidth, int pictureHeight, int objectKind, float sizeY);
// The same for a front of the given width-to-height ratio.
float FrontWidthProportion(double aspect, int objectKind, float sizeY);

// The proportion along Z (thickness) for which the spine of an object of this kind, at the
// width proportion sizeX, is the given fraction of the front's width wide; kept to the same
// steps and range.
float ThicknessProportion(double spineToFront, int objectKind, float sizeX);

}  // namespace qe
