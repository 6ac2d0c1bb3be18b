#include "codecs/png.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "codecs/file_io.h"

namespace qe {

namespace {

// Frees libpng's state on every path, including the error paths.
struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

std::string Reason(const png_image& image) {
  return image.message[0] != '\0' ? std::string(" (") + image.message + ")" : std::string();
}

// Draws RGBA pixels over white: c * a + 255 * (1 - a), rounded.
void CompositeOverWhite(const std::uint8_t* rgba, std::uint8_t* rgb, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels; ++i) {
    const unsigned a = rgba[4 * i + 3];
    const unsigned white = 255 * (255 - a) + 127;
    rgb[3 * i] = static_cast<std::uint8_t>((rgba[4 * i] * a + white) / 255);
    rgb[3 * i + 1] = static_cast<std::uint8_t>((rgba[4 * i + 1] * a + white) / 255);
    rgb[3 * i + 2] = static_cast<std::uint8_t>((rgba[4 * i + 2] * a + white) / 255);
  }
}

}  // namespace

Bitmap DecodePng(const std::uint8_t* data, std::size_t size, const std::string& name) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    throw PictureError("Not a PNG picture: " + name + Reason(image));
  }
  CheckPictureSize(image.width, image.height, name);
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);

  // A 16-bit file without colour-space chunks is almost always sRGB, not linear light.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

  Bitmap bitmap(width, height);
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> rgba(alpha ? pixels * 4 : 0);
  void* target = alpha ? static_cast<void*>(rgba.data()) : bitmap.Pixels.data();
  if (!png_image_finish_read(&image, nullptr, target, 0, nullptr)) {
    throw PictureError("Damaged PNG picture: " + name + Reason(image));
  }
  if (alpha) CompositeOverWhite(rgba.data(), bitmap.Pixels.data(), pixels);
  return bitmap;
}

Bitmap ReadPng(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data))
    throw PictureError("Can't read " + path + ": " + std::strerror(errno));
  return DecodePng(data.data(), data.size(), path);
}

void WritePng(const std::string& path, const Bitmap& bitmap) {
  if (bitmap.Empty()) throw PictureError("Can't write an empty picture to " + path);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width);
  image.height = static_cast<png_uint_32>(bitmap.Height);
  image.format = PNG_FORMAT_RGB;
  ImageGuard guard{image};
  // The worst case is only reserved, not touched: pages the encoder never fills cost nothing.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.Pixels.data(), 0,
                                 nullptr)) {
    throw PictureError("Can't encode " + path + Reason(image));
  }
  const std::string error = WriteFileAtomically(path, buffer.get(), size);
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

}  // namespace qe
