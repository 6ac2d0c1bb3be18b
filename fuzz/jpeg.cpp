// A JPEG picture: header, EXIF orientation, Adobe CMYK, pixels.

#include "codecs/jpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qe::DecodeJpeg(data, size, "fuzz.jpg");
  } catch (const qe::PictureError&) {
  }
  return 0;
}
