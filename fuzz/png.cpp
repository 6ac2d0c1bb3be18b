// A PNG picture, read opaque over white.

#include "codecs/png.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qe::DecodePng(data, size, "fuzz.png");
  } catch (const qe::PictureError&) {
  }
  return 0;
}
