#include "codecs/png.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "codecs/file_io.h"
#include "codecs/picture_limits.h"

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

// The encoder's state that its callbacks reach: the growing file and the reason of a failure.
struct Encoding {
  std::vector<std::uint8_t>* bytes;
  char reason[200];
};

[[noreturn]] void OnEncodeError(png_structp png, png_const_charp message) {
  Encoding& encoding = *static_cast<Encoding*>(png_get_error_ptr(png));
  std::snprintf(encoding.reason, sizeof encoding.reason, "%s", message);
  png_longjmp(png, 1);
}

void OnEncodeWarning(png_structp, png_const_charp) {}

void AppendEncoded(png_structp png, png_bytep data, std::size_t size) {
  Encoding& encoding = *static_cast<Encoding*>(png_get_error_ptr(png));
  bool full = false;
  try {
    encoding.bytes->insert(encoding.bytes->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  if (full) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// libpng leaves by longjmp on a failure, so this frame holds nothing that needs destroying.
// Filtering each row adaptively and then coding runs only (Z_RLE) makes rendered pictures a
// little smaller than zlib's default and is several times faster: the matches that pay on
// filtered photographs are almost all runs.
bool EncodeRows(png_structp png, png_infop info, const Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, nullptr, AppendEncoded, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width),
               static_cast<png_uint_32>(bitmap.Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height; ++y) png_write_row(png, bitmap.Row(y));
  png_write_end(png, nullptr);
  return true;
}

// The PNG file of bitmap into bytes; an empty string, or libpng's reason for failing.
std::string EncodePng(const Bitmap& bitmap, std::vector<std::uint8_t>& bytes) {
  Encoding encoding{&bytes, "out of memory"};
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, OnEncodeError, OnEncodeWarning);
  if (png == nullptr) return encoding.reason;
  png_infop info = png_create_info_struct(png);
  const bool done = info != nullptr && EncodeRows(png, info, bitmap);
  png_destroy_write_struct(&png, &info);
  return done ? std::string() : std::string(encoding.reason);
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
  const std::vector<std::uint8_t> data = ReadPictureFile(path);
  return DecodePng(data.data(), data.size(), path);
}

void WritePng(const std::string& path, const Bitmap& bitmap) {
  if (bitmap.Empty()) throw PictureError("Can't write an empty picture to " + path);
  std::vector<std::uint8_t> bytes;
  const std::string error = EncodePng(bitmap, bytes);
  if (!error.empty()) throw PictureError("Can't encode " + path + " (" + error + ")");
  const std::string writeError = WriteFileAtomically(path, bytes.data(), bytes.size());
  if (!writeError.empty()) throw PictureError("Can't write " + path + ": " + writeError);
}

}  // namespace qe
