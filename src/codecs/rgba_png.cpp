/*
 * Wraps libpng's simplified png_image interface for straight RGBA. Writing encodes into a buffer
 * sized by PNG_IMAGE_PNG_SIZE_MAX, then hands the bytes to WriteFileAtomically. Reading loads the
 * whole file, begins the read to learn the sides, checks them, allocates the picture and finishes
 * the read into it. ImageGuard frees the libpng state on every exit, including the throws.
 */
#include "codecs/rgba_png.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "codecs/bitmap.h"
#include "codecs/file_io.h"
#include "codecs/picture_limits.h"

namespace qe {

namespace {

struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

std::string Reason(const png_image& image) {
  // libpng leaves its reason in image.message; an empty message adds nothing, otherwise the text
  // is appended as " (reason)".
  return image.message[0] != '\0' ? std::string(" (") + image.message + ")" : std::string();
}

}  // namespace

void WriteRgbaPng(const std::string& path, const RgbaBitmap& picture) {
  if (picture.Empty()) throw PictureError("Can't write an empty picture to " + path);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width);
  image.height = static_cast<png_uint_32>(picture.Height);
  image.format = PNG_FORMAT_RGBA;
  ImageGuard guard{image};
  // PNG_IMAGE_PNG_SIZE_MAX is an upper bound for the encoded size; the write call replaces size
  // with the number of bytes it actually produced.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  // A row stride of 0 means rows packed at width * 4 bytes, matching RgbaBitmap::Pixels; there is
  // no colormap.
  if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, picture.Pixels.data(), 0,
                                 nullptr)) {
    throw PictureError("Can't encode " + path + Reason(image));
  }
  const std::string error = WriteFileAtomically(path, buffer.get(), size);
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

RgbaBitmap ReadRgbaPng(const std::string& path) {
  const std::vector<std::uint8_t> data = ReadPictureFile(path);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    throw PictureError("Not a PNG picture: " + path + Reason(image));
  // The sides are passed to CheckPictureSize before the width * height * 4 byte buffer is
  // allocated.
  CheckPictureSize(image.width, image.height, path);
  // The format is set only after begin_read has filled in the file's own format, so finish_read
  // converts palette, grey or 16-bit files to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  RgbaBitmap picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr))
    throw PictureError("Damaged PNG picture: " + path + Reason(image));
  return picture;
}

}  // namespace qe
