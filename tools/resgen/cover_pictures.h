#pragma once
// The default pictures of the book: front cover, spine and page edges.

#include "codecs/bitmap.h"

namespace qe::resgen {

// Front cover, 512 x 512, drawn for the board's 3.9 x 5 proportions. Deliberately lopsided (a
// title band at the top, a bar on the spine side) so a mirrored or upside-down mapping shows.
Bitmap MakeCoverPicture();

// Spine, 512 x 64: the picture runs from the head (left) to the tail (right) with its top
// towards the front board, so its title reads from head to tail.
Bitmap MakeSpinePicture();

// Page edges, 256 x 256: the leaves are fine horizontal lines.
Bitmap MakePagesPicture();

}  // namespace qe::resgen
