#pragma once
// Default pictures of the scene around the object: backdrop, table and shadow mask.

#include "codecs/bitmap.h"

namespace qe::resgen {

// A soft studio backdrop, 512 x 512: dark at the top, light behind the object.
Bitmap MakeBackgroundPicture();

// Light marble, 512 x 512; the program fades it towards the edges itself.
Bitmap MakeTablePicture();

// Shadow mask, 256 x 256: a rounded blob, bright where the shadow is dark, black at the border.
// Its bottom rows lie at the foot of the object, so it is densest there.
Bitmap MakeShadowMask();

}  // namespace qe::resgen
