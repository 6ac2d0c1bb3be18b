// The text of quirelle.cfg.

#include "app/config.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The parsed configuration is thrown away, and any exception the parser lets escape ends the
  // run.
  qe::ParseConfiguration(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
