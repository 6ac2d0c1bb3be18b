#pragma once
// A decoded picture: 8-bit RGB, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

#include "app/error.h"

namespace qe {

struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width * Height * 3 bytes, R G B, top row first

  Bitmap() = default;
  Bitmap(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height * 3) {}

  bool Empty() const { return Width <= 0 || Height <= 0; }
  std::uint8_t* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width * 3; }
  const std::uint8_t* Row(int y) const {
    return Pixels.data() + static_cast<std::size_t>(y) * Width * 3;
  }
};

// A picture that cannot be read or written; the message names the file.
class PictureError : public Error {
 public:
  using Error::Error;
};

}  // namespace qe
