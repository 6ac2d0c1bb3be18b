#pragma once
// The pictures the picture dialogs offer: JPEG and PNG through the program's own readers, and
// what the toolkit's image handlers read (BMP, icons, GIF, PCX, TGA, TIFF, PNM).

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/bitmap.h"

class wxImage;

namespace qe {

// The picture dialogs' filter, as the file dialogs take it: every kind at once first, then one
// kind at a time. Each pattern comes in lower and upper case: the file chooser matches case.
const std::string& PictureDialogFilter();

// Decodes the picture file at path into a bitmap of its pixel size, by what the file holds, not
// by its name; transparent parts show over white. Throws PictureError naming the file when it
// can't be read or decoded.
Bitmap ReadChosenPicture(const std::string& path);

// The same for a file's bytes already in memory; name is used in messages.
Bitmap DecodeChosenPicture(const std::uint8_t* data, std::size_t size, const std::string& name);

// Between the program's bitmaps and the toolkit's images; transparency goes over white.
Bitmap BitmapOfImage(const wxImage& image);
wxImage ImageOfBitmap(const Bitmap& bitmap);

}  // namespace qe
