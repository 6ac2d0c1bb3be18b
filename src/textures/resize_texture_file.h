#pragma once
// Resizing a texture's JPEG file to power-of-two sides: nearest pixel by default, Lanczos3 with
// high quality resizing.

#include <functional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

// Receives each log line; may be empty.
using LogLine = std::function<void(const std::string& line)>;

// Decodes the JPEG at `path`, resizes it to its texture size and writes it back over `path` at
// quality 100, logging the method with the size and then the save. Throws PictureError when the
// file cannot be read, decoded or written; the file is then left as it was.
void ResizeTextureFile(const std::string& path, bool hqResizing, const LogLine& log);

// The same from a picture already in memory: its texture-sized copy is written to `path` with the
// same log lines, so a picture that is going to be resized anyway need not be saved first.
void ResizeTexturePicture(const Bitmap& picture, const std::string& path, bool hqResizing,
                          const LogLine& log);

// Saves a new picture as a texture file: logs savingPrefix + path, then writes the picture at
// quality 100, or, when it is not of a texture size, its resized copy with the log lines of
// ResizeTextureFile. The file ends up as saving then resizing in place would leave it, but one
// JPEG generation fewer.
void SaveTexturePicture(const Bitmap& picture, const std::string& path, bool hqResizing,
                        const std::string& savingPrefix, const LogLine& log);

}  // namespace qe
