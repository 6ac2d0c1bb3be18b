#include "session/front_proportions.h"

#include <algorithm>
#include <cmath>

#include "document/cover_codes.h"

namespace qe {

namespace {

// The front at proportions 1: the book's front board (the shipped model's), and the box's face
// as its drawing scales the cube.
constexpr double kBookFrontWidth = 3.9;
constexpr double kBoxFrontWidth = 4.0;
constexpr double kFrontHeight = 5.0;
// The proportion bars' positions: proportion = position / 50.
constexpr long kStepsPerUnit = 50;
constexpr long kFirstPosition = 10;
constexpr long kLastPosition = 100;

}  // namespace

float FrontWidthProportion(int pictureWidth, int pictureHeight, int objectKind, float sizeY) {
  const double frontWidth = objectKind == int(ObjectKind::Box) ? kBoxFrontWidth : kBookFrontWidth;
  const double aspect = static_cast<double>(pictureWidth) / pictureHeight;
  const double sizeX = aspect * kFrontHeight * sizeY / frontWidth;
  const long position =
      std::clamp(std::lround(sizeX * kStepsPerUnit), kFirstPosition, kLastPosition);
  return static_cast<float>(position) / kStepsPerUnit;
}

}  // namespace qe
