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
// The thickness at proportion 1: the book's boards outside to outside, the box's cube.
constexpr double kBookThickness = 0.5;
constexpr double kBoxThickness = 1.0;
// The proportion bars' positions: proportion = position / 50.
constexpr long kStepsPerUnit = 50;
constexpr long kFirstPosition = 10;
constexpr long kLastPosition = 100;

float OnTheBars(double proportion) {
  const long position =
      std::clamp(std::lround(proportion * kStepsPerUnit), kFirstPosition, kLastPosition);
  return static_cast<float>(position) / kStepsPerUnit;
}

double FrontWidth(int objectKind) {
  return objectKind == int(ObjectKind::Box) ? kBoxFrontWidth : kBookFrontWidth;
}

}  // namespace

float FrontWidthProportion(int pictureWidth, int pictureHeight, int objectKind, float sizeY) {
  return FrontWidthProportion(static_cast<double>(pictureWidth) / pictureHeight, objectKind, sizeY);
}

float FrontWidthProportion(double aspect, int objectKind, float sizeY) {
  return OnTheBars(aspect * kFrontHeight * sizeY / FrontWidth(objectKind));
}

float ThicknessProportion(double spineToFront, int objectKind, float sizeX) {
  const double thickness = objectKind == int(ObjectKind::Box) ? kBoxThickness : kBookThickness;
  return OnTheBars(spineToFront * FrontWidth(objectKind) * sizeX / thickness);
}

}  // namespace qe
