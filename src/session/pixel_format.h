#pragma once
// The drawing surface a window asks for, from quirelle.cfg's bit depths: every value a minimum.

#include <vector>

#include "app/config.h"

namespace qe {

// RGBA and double buffered always; no alpha planes asked for (the frame relies on destination
// alpha reading as 1).
struct PixelFormatRequest {
  int ChannelBits = 0;  // at least this many bits for each of red, green and blue
  int DepthBits = 0;
  int StencilBits = 0;
  int AccumChannelBits = 0;  // at least this many accumulation bits for red, green and blue

  bool operator==(const PixelFormatRequest&) const = default;
};

// The colour depth counts red, green and blue together and never more than 8 bits each, so 32
// (as 24 bits of colour in 32-bit pixels) asks for 8 per channel; the accumulation depth counts
// the four channels together.
PixelFormatRequest RequestFromConfig(const PixelConfig& config);

// What to ask the display for, best first: the configuration's request, then without
// accumulation, then without stencil, then with less depth (24, then 16 bits), and last
// nothing beyond RGBA and double buffering. A request the display can't give moves to the next;
// starting with a later one than the first is reported in the log.
std::vector<PixelFormatRequest> PixelFormatFallbacks(const PixelConfig& config);

}  // namespace qe
