#pragma once
// A print cover's full-wrap picture (back, spine and front side by side, with bleed all round)
// cut into the pictures of a cover.

#include <array>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

// Sizes in one unit (inches or millimetres): the trimmed front, the spine's width, the bleed
// around the whole wrap.
struct WrapLayout {
  double TrimWidth = 0;
  double TrimHeight = 0;
  double Spine = 0;
  double Bleed = 0;
};

struct WrapPieces {
  Bitmap Front;  // trimmed
  Bitmap Spine;  // upright, its head at the top
  Bitmap Back;   // trimmed
};

// How far the wrap's width may be from the layout's at the wrap's height.
inline constexpr double kWrapTolerance = 0.02;

// Cuts the wrap: across, bleed, back, spine, front, bleed; down, bleed, trim, bleed. Throws
// InputError naming the file when the picture's width does not match the layout within
// kWrapTolerance at its height (saying the size expected and the size found), or when a piece
// would be narrower than two pixels.
WrapPieces CutWrap(const Bitmap& wrap, const WrapLayout& layout, const std::string& name);

// The proportions X, Y, Z that give an object of this kind the trimmed front's shape and the
// spine's width: Y 1, the others kept to the proportion bars' steps of 0.02 within 0.2 ... 2.0.
std::array<float, 3> WrapProportions(const WrapLayout& layout, int objectKind);

}  // namespace qe
