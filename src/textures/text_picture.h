#pragma once
// The picture of a text item: its lines drawn with the item's font, centred, one under the other.

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/bitmap.h"
#include "document/cover.h"

namespace qe {

struct TextFont {
  std::string Name = "Arial";  // a family name; fontconfig finds the nearest face it has
  TColor Color = 0xFFFFFF;     // red in the low byte
  std::uint8_t Style = 0;      // FontStyleBits
  std::int32_t Size = 26;      // points at 96 dots per inch; a negative size is a pixel height
};

inline constexpr int kTextPictureLines = 11;
inline constexpr int kTextPictureMaxSide = 1024;

// Draws the first 11 lines (UTF-8; a missing line counts as empty) into a picture whose sides
// are powers of two from 16 to 1024, just holding the widest line and as many line heights as
// there are lines up to the last one with text. The ground is black, or white for black text.
// Line j stands at j times its own height, centred across the picture; a line wider than the
// picture starts at its left edge and is cut at the right.
Bitmap RenderTextPicture(const std::vector<std::string>& lines, const TextFont& font);

}  // namespace qe
