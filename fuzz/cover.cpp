// A cover file as `open` and `info` take it: the record checked, then shown as JSON.

#include <cstddef>
#include <cstdint>

#include "app/error.h"
#include "document/cover_json.h"
#include "document/cover_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto cover = qe::ParseCoverFile(data, size, "fuzz.qe", "/nowhere/");
    qe::CoverToJson(*cover);
  } catch (const qe::Error&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
