#pragma once
// Reading the drawn frame back from the colour buffer, values as stored.

#include <cstdint>
#include <vector>

#include "codecs/bitmap.h"

namespace qe {

// While one exists, pixel transfers use tightly packed rows (alignment 1), no pixel buffer object
// and no sRGB conversion, whatever the caller had set; the caller's state returns afterwards.
class RawPixelTransfer {
 public:
  RawPixelTransfer();
  ~RawPixelTransfer();
  RawPixelTransfer(const RawPixelTransfer&) = delete;
  RawPixelTransfer& operator=(const RawPixelTransfer&) = delete;

 private:
  int pack_ = 0;
  int unpack_ = 0;
  bool srgb_ = false;
};

// The lower-left width x height pixels as RGB bytes, bottom row first, rows packed tightly.
void ReadColourBuffer(int width, int height, std::vector<std::uint8_t>& rgb);

// The same as a picture, top row first.
Bitmap ReadFrame(int width, int height);

}  // namespace qe
