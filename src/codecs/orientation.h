#pragma once
// Turning a stored picture the way its EXIF orientation asks, as image viewers show it.

#include "codecs/bitmap.h"

namespace qe {

// Orientation 1 (or any value outside 2 to 8) returns the picture as it is; 2 mirrors it left to
// right, 3 turns it half round, 4 mirrors it top to bottom, 5 mirrors it along its main diagonal,
// 6 turns it a quarter clockwise, 7 mirrors it along its other diagonal, 8 turns it a quarter
// anticlockwise. From 5 on, width and height trade places.
Bitmap ApplyExifOrientation(Bitmap stored, int orientation);

}  // namespace qe
