#pragma once
// Small pictures of the user interface: highlight, handle arrow, placeholder.

#include "codecs/bitmap.h"

namespace qe::resgen {

// Plain white, 256 x 256.
Bitmap MakeWhitePicture();

// The handle arrow, 256 x 256, bright where opaque on black. It points to the picture's left
// edge: the selection draws it that way round so that its arrows point at the selected item,
// while the move and scale handles, drawn mirrored, point outwards, and the rotation ring's
// arrows point the way the ring turns.
Bitmap MakePointerPicture();

// Shown for an item without a picture, 256 x 256: a grey checkerboard crossed out.
Bitmap MakeEmptyPicture();

}  // namespace qe::resgen
