/*
 * Picks the codec for a picture file. Reading goes by the signature bytes, and writing by the
 * lower-cased extension. ReadPicture reads the bytes once through ReadPictureFile and hands them
 * to DecodeJpegOrPng, which returns nothing for unknown bytes, so the caller decides what to
 * throw. WritePicture maps a name to a PictureType and passes the picture to the JPEG, PNG or BMP
 * writer, so BMP can be written but not read here.
 */
#include "codecs/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <utility>

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "codecs/picture_limits.h"
#include "codecs/png.h"

namespace qe {

namespace {

std::string LowerExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "dir.v2/photo" has no extension. Otherwise
  // the extension keeps its dot, so "A.JPG" gives ".jpg".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot);
  // Each char goes through unsigned char, because tolower is undefined for negative values other
  // than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

std::optional<PictureType> PictureTypeForName(const std::string& path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".jpg" || extension == ".jpeg") return PictureType::Jpeg;
  if (extension == ".png") return PictureType::Png;
  if (extension == ".bmp") return PictureType::Bmp;
  return std::nullopt;
}

std::optional<Bitmap> DecodeJpegOrPng(const std::uint8_t* data, std::size_t size,
                                      const std::string& name) {
  static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
    return DecodePng(data, size, name);
  // The JPEG test is the start-of-image marker FF D8 followed by the 0xFF of the next marker.
  // DecodeJpeg's default atLeast of 0 decodes at full size.
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return DecodeJpeg(data, size, name);
  return std::nullopt;
}

Bitmap ReadPicture(const std::string& path) {
  // Read once, as a regular file of bounded size: a pipe can't hold the program up.
  const std::vector<std::uint8_t> data = ReadPictureFile(path);
  if (std::optional<Bitmap> picture = DecodeJpegOrPng(data.data(), data.size(), path))
    return std::move(*picture);
  throw PictureError("Not a JPEG or PNG picture: " + path);
}

void WritePicture(const std::string& path, const Bitmap& bitmap, PictureType type) {
  switch (type) {
    case PictureType::Jpeg:
      WriteJpeg(path, bitmap, 100);
      return;
    case PictureType::Png:
      WritePng(path, bitmap);
      return;
    case PictureType::Bmp:
      WriteBmp(path, bitmap);
      return;
  }
}

void WritePicture(const std::string& path, const Bitmap& bitmap) {
  const std::optional<PictureType> type = PictureTypeForName(path);
  // A name without one of the known extensions is refused rather than written in a guessed kind.
  if (!type) {
    throw PictureError("Unknown picture file type: " + path + " (use .jpg, .jpeg, .bmp or .png)");
  }
  WritePicture(path, bitmap, *type);
}

}  // namespace qe
