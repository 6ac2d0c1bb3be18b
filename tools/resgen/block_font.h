#pragma once
// Capital letters drawn from a 5 x 7 grid of rounded blocks, for titles on the default
// pictures without depending on a font file.

#include <string_view>

namespace qe::resgen {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;
inline constexpr int kGlyphAdvance = kGlyphColumns + 1;

// Width of a line of text in grid cells.
float TextWidth(std::string_view text);

// Signed distance, in grid cells, from (x, y) to the letters of text. The line starts at x = 0
// and stands on y = 0, letters kGlyphRows high; y grows upwards. Letters without a glyph are
// left blank.
float TextDistance(std::string_view text, float x, float y);

}  // namespace qe::resgen
