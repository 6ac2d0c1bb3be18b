#pragma once
// Print pictures: CMYK samples to screen RGB.

#include <cstdint>
#include <vector>

namespace qe {

// Turns four-byte C, M, Y, K pixels into three-byte R, G, B pixels in place; the vector ends at
// three quarters of its size. Inverted samples (as Adobe applications store them) hold 255 for no
// ink. Without a colour profile to go by, each ink darkens its channel in proportion:
// R = (255 - C) * (255 - K) / 255.
void ConvertCmykToRgb(std::vector<std::uint8_t>& pixels, bool inverted);

}  // namespace qe
