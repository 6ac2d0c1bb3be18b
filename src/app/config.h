#pragma once
// quirelle.cfg: four free lines, then the pixel-format bit depths, one number per line.

#include <cstdint>
#include <string>

namespace qe {

class EventLog;

struct PixelConfig {
  std::uint8_t ColorBits = 16;
  std::uint8_t DepthBits = 16;
  std::uint8_t AccumBits = 8;
  std::uint8_t StencilBits = 1;
};

// Parses the text of a configuration file. Missing values at the end read as 0; text that is
// not a number stops reading and leaves the later values at their defaults.
PixelConfig ParseConfiguration(const std::string& text);

// Reads the file at path (missing file: defaults) and writes the configuration log lines.
PixelConfig ReadConfiguration(const std::string& path, EventLog& log);

}  // namespace qe
