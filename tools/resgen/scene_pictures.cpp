#include "scene_pictures.h"

#include <cmath>

#include "noise.h"
#include "raster.h"

namespace qe::resgen {

Bitmap MakeBackgroundPicture() {
  const Rgb top{0.24f, 0.28f, 0.35f};
  const Rgb horizon{0.86f, 0.87f, 0.9f};
  const Rgb floor{0.66f, 0.67f, 0.7f};
  Canvas canvas(512, 512);
  canvas.Paint([&](float u, float v, const Rgb&) {
    Rgb c = v > 0.38f ? Mix(horizon, top, Smoothstep(0.38f, 1.05f, v))
                      : Mix(horizon, floor, Smoothstep(0.38f, -0.1f, v));
    // Light falling on the backdrop behind the object, and darker corners.
    const float glow =
        std::exp(-(std::pow((u - 0.5f) / 0.35f, 2.0f) + std::pow((v - 0.45f) / 0.3f, 2.0f)));
    c = Mix(c, Rgb{0.95f, 0.95f, 0.97f}, 0.35f * glow);
    const float corner = std::hypot(u - 0.5f, v - 0.5f);
    return Scale(c, 1 - 0.3f * Smoothstep(0.35f, 0.75f, corner));
  });
  return canvas.ToBitmap(4);
}

Bitmap MakeTablePicture() {
  const Rgb stone{0.9f, 0.88f, 0.85f};
  const Rgb vein{0.42f, 0.42f, 0.46f};
  Canvas canvas(512, 512);
  canvas.Paint([&](float u, float v, const Rgb&) {
    const float turbulence = FractalNoise(u * 3, v * 3, 6, 11);
    // Veins: where a slanted wave, bent by the turbulence, crosses zero.
    const float wave = std::sin((u * 2.2f + v * 1.3f + 1.6f * turbulence) * 3.14159f);
    const float veins = std::pow(1 - std::abs(wave), 24.0f);
    const float fineWave = std::sin((u * 5 - v * 3 + 2.5f * turbulence) * 3.14159f);
    const float fine = std::pow(1 - std::abs(fineWave), 60.0f);
    const float mottle = FractalNoise(u * 10, v * 10, 4, 12) - 0.5f;
    Rgb c = Scale(stone, 1 + 0.1f * mottle);
    c = Mix(c, vein, 0.5f * veins + 0.25f * fine);
    return c;
  });
  return canvas.ToBitmap(5);
}

Bitmap MakeShadowMask() {
  Canvas canvas(256, 256);
  canvas.Paint([&](float u, float v, const Rgb&) {
    // Rounded rectangle under and behind the object, blurred outwards.
    const float d = RoundedRectDistance(u, v, 0.5f, 0.47f, 0.28f, 0.32f, 0.12f);
    const float inside = 1 - Smoothstep(-0.06f, 0.13f, d);
    // Shadows thin out with distance from the object's foot.
    const float density = 1 - 0.35f * Smoothstep(0.15f, 0.85f, v);
    const float level = inside * density;
    return Rgb{level, level, level};
  });
  return canvas.ToBitmap(6);
}

}  // namespace qe::resgen
