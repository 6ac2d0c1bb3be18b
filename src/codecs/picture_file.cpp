#include "codecs/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"

namespace qe {

namespace {

std::string LowerExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot);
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

Bitmap ReadPicture(const std::string& path) {
  std::uint8_t head[8] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw PictureError("Can't read " + path + ": " + std::strerror(errno));
  const std::size_t n = std::fread(head, 1, sizeof head, file);
  std::fclose(file);

  static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n == sizeof head && std::memcmp(head, kPngSignature, sizeof head) == 0) return ReadPng(path);
  if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return ReadJpeg(path);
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
  if (!type) {
    throw PictureError("Unknown picture file type: " + path + " (use .jpg, .jpeg, .bmp or .png)");
  }
  WritePicture(path, bitmap, *type);
}

}  // namespace qe
