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

// Rows y ... y + rows - 1 (counted from the bottom) of the lower-left width pixels, the same way.
void ReadColourRows(int y, int width, int rows, std::vector<std::uint8_t>& rgb);

// How many rows a strip of a large frame read back in pieces holds: small enough that no copy of
// a whole frame is ever made, large enough that the calls cost nothing.
int StripRows(int width);

// The same as a picture, top row first.
Bitmap ReadFrame(int width, int height);

}  // namespace qe
