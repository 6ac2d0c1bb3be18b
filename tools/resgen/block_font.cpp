/*
 * Builds a signed distance to a line of capitals, each made from a 5 x 7 grid of cells. Every lit
 * cell is a rounded square slightly wider than half a cell, so neighbours overlap, and the squares
 * are joined with a smooth minimum so strokes read as one. TextDistance looks only at glyphs and
 * cells near the point.
 */
#include "block_font.h"

#include <algorithm>
#include <cmath>

#include "raster.h"

namespace qe::resgen {

namespace {

struct Glyph {
  char letter;
  const char* rows[kGlyphRows];  // top row first
};

// Only these nine letters have glyphs; any other character is left blank.
constexpr Glyph kGlyphs[] = {
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
};

const Glyph* Find(char letter) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == letter) return &glyph;
  }
  return nullptr;
}

// Rows are stored top first but y grows upward, so row 0 reads the last string. Cells outside the
// grid count as unlit, which keeps the neighbour search safe at glyph edges.
bool Lit(const Glyph& glyph, int column, int row) {
  if (column < 0 || column >= kGlyphColumns || row < 0 || row >= kGlyphRows) return false;
  return glyph.rows[kGlyphRows - 1 - row][column] == '#';
}

constexpr float kBlockHalf = 0.52f;
constexpr float kBlockRounding = 0.18f;
// Neighbouring blocks melt together over this distance, so joined blocks read as one stroke.
constexpr float kMelt = 0.25f;

// Within kMelt of each other, the two values blend below their minimum: a == b gives h = 1, so the
// minimum minus 0.0625. Values at least kMelt apart give the plain minimum.
float SmoothMin(float a, float b) {
  const float h = std::max(kMelt - std::abs(a - b), 0.0f) / kMelt;
  return std::min(a, b) - h * h * kMelt / 4;
}

}  // namespace

// The gap after the last letter is not counted: "QE" gives 2 * 6 - 1 = 11.
float TextWidth(std::string_view text) {
  return text.empty() ? 0.0f : static_cast<float>(text.size() * kGlyphAdvance - 1);
}

// Checks only the glyph under x and its two neighbours, and within each only the 3 x 3 cells
// around the point. A point far from every lit cell returns 1e9.
float TextDistance(std::string_view text, float x, float y) {
  const int index = static_cast<int>(std::floor(x / kGlyphAdvance));
  float best = 1e9f;
  for (int i = std::max(index - 1, 0); i <= index + 1 && i < static_cast<int>(text.size()); ++i) {
    const Glyph* glyph = Find(text[static_cast<std::size_t>(i)]);
    if (glyph == nullptr) continue;
    const float localX = x - static_cast<float>(i * kGlyphAdvance);
    const int column = static_cast<int>(std::floor(localX));
    const int row = static_cast<int>(std::floor(y));
    for (int c = column - 1; c <= column + 1; ++c) {
      for (int r = row - 1; r <= row + 1; ++r) {
        if (!Lit(*glyph, c, r)) continue;
        best = SmoothMin(best, RoundedRectDistance(localX, y, static_cast<float>(c) + 0.5f,
                                                   static_cast<float>(r) + 0.5f, kBlockHalf,
                                                   kBlockHalf, kBlockRounding));
      }
    }
  }
  return best;
}

}  // namespace qe::resgen
