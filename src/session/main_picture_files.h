#pragma once
// Pictures given by file in place of a cover's four main pictures ("Cover", "Root",
// "Background", "Table"), as the Main Control window's "Browse" buttons take them.

#include <array>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

// The picture file given for main picture n at n - 1; empty when none was given.
using MainPictureFiles = std::array<std::string, 4>;
using MainPictureBitmaps = std::array<Bitmap, 4>;

// Decodes every given picture, so that a bad one is refused before anything is written; empty
// bitmaps where no file was given. Throws InputError when a file can't be read as JPEG or PNG,
// or is a single row or column, which can't make a texture.
MainPictureBitmaps ReadMainPictures(const MainPictureFiles& files);

bool AnyGiven(const MainPictureFiles& files);

}  // namespace qe
