/*
 * Picks power-of-two texture sides, capped at 1024, and from them decides whether a picture must
 * be resized and to what size. High quality resizing adds a floor of 256 to both sides.
 */
#include "textures/texture_side.h"

#include <algorithm>

namespace qe {

namespace {

constexpr int kLargestSide = 1024;
constexpr int kSmallestHqSide = 256;

}  // namespace

int TextureSideFor(int length) {
  // Doubling from 1 stops at 1024. Length 70 gives 64, because 63 is not above 64. Length 100
  // gives 128.
  int p = 1;
  while (0.9 * length > p && p != kLargestSide) p *= 2;
  return p;
}

bool TextureNeedsResize(int width, int height, bool hqResizing) {
  if (height != TextureSideFor(height) || width != TextureSideFor(width)) return true;
  return hqResizing && (height < kSmallestHqSide || width < kSmallestHqSide);
}

TextureSize TextureTargetSize(int width, int height, bool hqResizing) {
  TextureSize size{TextureSideFor(width), TextureSideFor(height)};
  if (hqResizing) {
    size.Width = std::max(size.Width, kSmallestHqSide);
    size.Height = std::max(size.Height, kSmallestHqSide);
  }
  return size;
}

}  // namespace qe
