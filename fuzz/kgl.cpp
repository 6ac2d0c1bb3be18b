// A KGL model file image.

#include <cstddef>
#include <cstdint>

#include "engine/kgl_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qe::KglContents contents;
  qe::ParseKgl(data, size, contents);
  return 0;
}
