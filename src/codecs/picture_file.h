#pragma once
// Pictures on disk by kind: read by what the file holds, write by what its name asks for.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

enum class PictureType { Jpeg, Png, Bmp };

// The kind a file name asks for by its extension, in any letter case: .jpg and .jpeg, .png,
// .bmp. Nothing for any other name.
std::optional<PictureType> PictureTypeForName(const std::string& path);

// Decodes JPEG or PNG bytes by their signature, whatever the name says; nothing when they are
// neither. Throws PictureError naming name when they are corrupt or truncated.
std::optional<Bitmap> DecodeJpegOrPng(const std::uint8_t* data, std::size_t size,
                                      const std::string& name);

// Reads a JPEG or PNG file, whatever its name says. Throws PictureError naming the file when it
// is missing, neither kind, corrupt or truncated.
Bitmap ReadPicture(const std::string& path);

// Writes the picture as the given kind: JPEG at quality 100, not progressive; 24-bit BMP; RGB
// PNG. An existing file is replaced only once the new one is complete.
void WritePicture(const std::string& path, const Bitmap& bitmap, PictureType type);

// The same, with the kind taken from the name; an unknown extension throws PictureError.
void WritePicture(const std::string& path, const Bitmap& bitmap);

}  // namespace qe
