/*
 * Checks a full-wrap picture against its layout and cuts the back, spine and front out of it.
 * Positions are worked out in the layout's unit and scaled to pixels. WrapProportions turns the
 * same layout into an object's size proportions.
 */
#include "session/wrap_pictures.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/error.h"
#include "session/front_proportions.h"

namespace qe {

namespace {

std::string Number(double value) {
  char text[32];
  // %g prints the shortest form, for example 6 rather than 6.000000, and 0.125 as it is.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Copies whole rows at 3 bytes a pixel. The caller keeps left..right and top..bottom inside from.
Bitmap Cut(const Bitmap& from, int left, int right, int top, int bottom) {
  Bitmap piece(right - left, bottom - top);
  const std::size_t rowBytes = static_cast<std::size_t>(piece.Width) * 3;
  for (int y = 0; y < piece.Height; ++y)
    std::memcpy(piece.Row(y), from.Row(top + y) + static_cast<std::size_t>(left) * 3, rowBytes);
  return piece;
}

}  // namespace

WrapPieces CutWrap(const Bitmap& wrap, const WrapLayout& l, const std::string& name) {
  // With trim 6 x 9, spine 0.5 and bleed 0.125, across is 12 + 0.5 + 0.25 = 12.75 and down is
  // 9.25. A picture 2775 high should then be 2775 * 12.75 / 9.25 = 3825 wide, within 76.5 pixels.
  const double across = 2 * l.TrimWidth + l.Spine + 2 * l.Bleed;
  const double down = l.TrimHeight + 2 * l.Bleed;
  const double expected = wrap.Height * across / down;
  // The Empty test covers a height of 0, where expected is 0 and the width test alone would pass.
  if (wrap.Empty() || std::abs(wrap.Width - expected) > kWrapTolerance * expected) {
    throw InputError(
        name + " is " + std::to_string(wrap.Width) + " x " + std::to_string(wrap.Height) +
        " pixels; a wrap of trim " + Number(l.TrimWidth) + " x " + Number(l.TrimHeight) +
        ", spine " + Number(l.Spine) + " and bleed " + Number(l.Bleed) + " is " + Number(across) +
        " x " + Number(down) + ", so " + std::to_string(std::lround(expected)) + " x " +
        std::to_string(wrap.Height) + " pixels at that height (2 % either way)");
  }
  // Each way its own scale, so the cuts land on the picture's own edges.
  const double sx = wrap.Width / across;
  const double sy = wrap.Height / down;
  const auto x = [sx](double at) { return static_cast<int>(std::lround(at * sx)); };
  // With the example's 300 pixels per unit, top = lround(37.5) = 38 and bottom = lround(2737.5) =
  // 2738. The edges are 38, 1838, 1988 and 3788, so the back is 1800 wide, the spine 150 and the
  // front 1800.
  const int top = static_cast<int>(std::lround(l.Bleed * sy));
  const int bottom = static_cast<int>(std::lround((l.Bleed + l.TrimHeight) * sy));
  const int edges[] = {x(l.Bleed), x(l.Bleed + l.TrimWidth), x(l.Bleed + l.TrimWidth + l.Spine),
                       x(l.Bleed + 2 * l.TrimWidth + l.Spine)};
  // Zero or negative layout sizes also end here, since they give pieces of two pixels or less.
  if (bottom - top < 2 || edges[1] - edges[0] < 2 || edges[2] - edges[1] < 2 ||
      edges[3] - edges[2] < 2)
    throw InputError(name + ": the spine or the trim is less than two pixels of the picture");
  WrapPieces pieces;
  // Left to right, the wrap runs back, spine, front.
  pieces.Back = Cut(wrap, edges[0], edges[1], top, bottom);
  pieces.Spine = Cut(wrap, edges[1], edges[2], top, bottom);
  pieces.Front = Cut(wrap, edges[2], edges[3], top, bottom);
  return pieces;
}

std::array<float, 3> WrapProportions(const WrapLayout& l, int objectKind) {
  // The front's width is worked from the trim's width-to-height ratio with Y held at 1. The
  // thickness is worked from the spine-to-width ratio and that front width; a 6 x 9 trim with a
  // 0.5 spine gives 0.667 and 0.083.
  const float sizeX = FrontWidthProportion(l.TrimWidth / l.TrimHeight, objectKind, 1.0f);
  return {sizeX, 1.0f, ThicknessProportion(l.Spine / l.TrimWidth, objectKind, sizeX)};
}

}  // namespace qe
