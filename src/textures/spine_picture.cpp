#include "textures/spine_picture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codecs/orientation.h"

namespace qe {

namespace {

constexpr int kQuarterAnticlockwise = 8;  // as EXIF numbers it
// The default spine picture's shape: along the spine, across it.
constexpr int kPlainLength = 512;
constexpr int kPlainAcross = 64;

}  // namespace

Bitmap SpineAlongItsLength(Bitmap picture) {
  if (picture.Height <= picture.Width) return picture;
  return ApplyExifOrientation(std::move(picture), kQuarterAnticlockwise);
}

Bitmap PlainSpine(const Bitmap& front) {
  std::array<std::uint8_t, 3> colour{128, 128, 128};
  if (!front.Empty()) {
    // A median, so a thin frame line or a speck at the edge does not tint the spine.
    const int columns = std::max(1, front.Width / 50);
    std::array<std::vector<std::uint8_t>, 3> values;
    for (int y = 0; y < front.Height; ++y)
      for (int x = 0; x < columns; ++x)
        for (std::size_t c = 0; c < 3; ++c) values[c].push_back(front.Row(y)[3 * x + c]);
    for (std::size_t c = 0; c < 3; ++c) {
      auto middle = values[c].begin() + static_cast<std::ptrdiff_t>(values[c].size() / 2);
      std::nth_element(values[c].begin(), middle, values[c].end());
      colour[c] = *middle;
    }
  }
  Bitmap spine(kPlainLength, kPlainAcross);
  for (std::size_t i = 0; i < spine.Pixels.size(); i += 3)
    std::copy(colour.begin(), colour.end(), spine.Pixels.begin() + static_cast<std::ptrdiff_t>(i));
  return spine;
}

}  // namespace qe
