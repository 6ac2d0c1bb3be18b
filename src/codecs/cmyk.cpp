#include "codecs/cmyk.h"

namespace qe {

namespace {

std::uint8_t Product(unsigned paper, unsigned keyPaper) {
  return static_cast<std::uint8_t>((paper * keyPaper + 127) / 255);
}

}  // namespace

void ConvertCmykToRgb(std::vector<std::uint8_t>& pixels, bool inverted) {
  const std::size_t count = pixels.size() / 4;
  // Pixel i is read from 4i before it is written at 3i, so one buffer serves both.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* in = pixels.data() + 4 * i;
    unsigned paper[4];  // how much of the white paper each ink leaves
    for (int k = 0; k < 4; ++k) paper[k] = inverted ? in[k] : 255u - in[k];
    std::uint8_t* out = pixels.data() + 3 * i;
    out[0] = Product(paper[0], paper[3]);
    out[1] = Product(paper[1], paper[3]);
    out[2] = Product(paper[2], paper[3]);
  }
  pixels.resize(count * 3);
}

}  // namespace qe
