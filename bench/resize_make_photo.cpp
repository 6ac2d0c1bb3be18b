// Makes a photograph-like JPEG for the resize benchmark: smooth light and colour, hard-edged
// shapes, fine texture and sensor-like noise, so the picture compresses and decodes like a photo.
// Usage: bench_resize_make_photo OUT.jpg [WIDTH HEIGHT]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "codecs/jpeg.h"

namespace {

struct Disc {
  float x, y, radius;
  float colour[3];
};

qe::Bitmap MakePhoto(int width, int height) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Disc> discs(40);
  for (Disc& d : discs) {
    d.x = unit(random) * width;
    d.y = unit(random) * height;
    d.radius = (0.02f + 0.12f * unit(random)) * height;
    for (float& c : d.colour) c = 40.0f + 200.0f * unit(random);
  }
  std::normal_distribution<float> noise(0.0f, 4.0f);

  qe::Bitmap photo(width, height);
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y) / height;
    std::uint8_t* row = photo.Row(y);
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) / width;
      // Sky-to-ground light with slow colour swells.
      float rgb[3] = {90.0f + 100.0f * v + 30.0f * std::sin(6.0f * u + 1.0f),
                      120.0f + 60.0f * std::sin(3.0f * v + 4.0f * u),
                      200.0f - 120.0f * v + 25.0f * std::cos(5.0f * u)};
      // A horizon line and a few objects with sharp outlines.
      if (v > 0.62f + 0.03f * std::sin(9.0f * u)) {
        const float grass = 20.0f * std::sin(0.9f * x) * std::sin(0.7f * y);
        rgb[0] = 70.0f + grass;
        rgb[1] = 110.0f + 0.6f * grass;
        rgb[2] = 50.0f + grass;
      }
      for (const Disc& d : discs) {
        const float dx = x - d.x, dy = y - d.y;
        if (dx * dx + dy * dy < d.radius * d.radius) {
          const float shade = 0.7f + 0.3f * (dy / d.radius);
          for (int c = 0; c < 3; ++c) rgb[c] = d.colour[c] * shade;
        }
      }
      for (int c = 0; c < 3; ++c) {
        const float value = rgb[c] + noise(random);
        row[3 * x + c] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
      }
    }
  }
  return photo;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s OUT.jpg [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const int width = argc == 4 ? std::atoi(argv[2]) : 4000;
  const int height = argc == 4 ? std::atoi(argv[3]) : 3000;
  if (width < 1 || height < 1) {
    std::fprintf(stderr, "bad size\n");
    return 2;
  }
  try {
    qe::WriteJpeg(argv[1], MakePhoto(width, height), 92);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
