/*
 * Turns the stored render settings into camera values, cover proportions and fixed-function GL
 * state. ApplySettings first copies numbers into the view and the cover, then sets GL state, and
 * ends with the light and material colours, so a GL context must be current. ReapplySettings works
 * the other way: it rebuilds bar positions from the cover's sizes with ProportionBarFor and then
 * runs ApplySettings. A size taken this way comes back rounded to a bar step: 1.234 gives bar 62,
 * which becomes 1.24.
 */
#include "render/apply_settings.h"

#include <GL/gl.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/decimal.h"
#include "app/program.h"
#include "engine/scene.h"
#include "render/renderer.h"

namespace qe {

namespace {

void ApplyLightAndMaterial(Renderer& renderer) {
  const RenderSettings& s = renderer.Settings;
  TCGLight& light = renderer.scene.Light;
  // Turns a bar position into an opaque grey of position / 100; for example, 40 gives (0.4, 0.4,
  // 0.4, 1).
  const auto level = [](int position) {
    const float p = static_cast<float>(position) / 100;
    return ColorRGBA(p, p, p, 1);
  };
  light.Ambient = level(s.Ambient);
  light.Specular = level(s.Specular);
  const TColorRGBA diffuse = level(s.Diffuse);

  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat modelAmbient[] = {0.2f, 0.2f, 0.2f, 1};
  // In GL's default colour-material mode, each glColor call sets ambient and diffuse, while the
  // specular and shininess set below stay as they are.
  glEnable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, light.Specular.data());
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
  glLightfv(GL_LIGHT0, GL_AMBIENT, light.Ambient.data());
  light.SetDiffuse(diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, light.Specular.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(s.Shininess));
}

}  // namespace

void ApplyPolygonMode(int item) {
  struct Modes {
    GLenum front, back;
  };
  // Indexed by item as (front, back) pairs; for example, item 2 fills front faces and draws back
  // faces as outlines.
  static constexpr Modes kModes[] = {{GL_FILL, GL_FILL}, {GL_LINE, GL_LINE},   {GL_FILL, GL_LINE},
                                     {GL_LINE, GL_FILL}, {GL_POINT, GL_POINT}, {GL_FILL, GL_POINT},
                                     {GL_POINT, GL_FILL}};
  // Returns before any GL call, so the previous modes stay.
  if (item < 0 || item >= static_cast<int>(std::size(kModes))) return;
  glPolygonMode(GL_FRONT, kModes[item].front);
  glPolygonMode(GL_BACK, kModes[item].back);
}

void ApplySettings(Renderer& renderer, const ProportionBars& bars) {
  const RenderSettings& s = renderer.Settings;
  ViewState& view = renderer.program.View;
  tCover& cover = renderer.program.Cover;

  // Alpha only decides blending below: AlphaLevel 100 gives exactly 1 and disables blending, and
  // any other level enables it.
  const double alpha = static_cast<double>(s.AlphaLevel) / 100;
  view.FieldOfView = s.FieldOfView;
  const double zoom = static_cast<double>(s.ZoomBar) / 100;
  // The square makes the bar finer at small zooms: bar 50 gives 0.25 and bar 100 gives 1.
  view.Zoom = zoom * zoom;
  // Bar 50 gives size 1 and bar 10 gives 0.2.
  cover.SizeX = static_cast<float>(bars.X) / 50;
  cover.SizeY = static_cast<float>(bars.Y) / 50;
  cover.SizeZ = static_cast<float>(bars.Z) / 50;

  glFrontFace(s.SwapFrontAndBack ? GL_CW : GL_CCW);

  if (const auto nearPlane = ParseDecimal(s.NearText)) view.NearPlane = *nearPlane;
  if (const auto farPlane = ParseDecimal(s.FarText)) view.FarPlane = *farPlane;

  alpha != 1 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  renderer.scene.SetLighting(s.Light);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, s.TwoSidedLight ? GL_TRUE : GL_FALSE);
  ApplyPolygonMode(s.PolygonMode);

  ApplyLightAndMaterial(renderer);
}

int ProportionBarFor(float size) {
  // nearbyint uses the current rounding mode; under the default mode a tie goes to even, so 1.25 *
  // 50 = 62.5 gives 62, and 0.1 gives 5.
  const double position = std::nearbyint(static_cast<double>(size) * 50);
  // A cover file may hold any bits; a bar has its range.
  if (!std::isfinite(position)) return 50;
  // The clamp turns 5 into 10 and 150 into 100.
  return static_cast<int>(
      std::clamp(position, double{kProportionBarMin}, double{kProportionBarMax}));
}

void ReapplySettings(Renderer& renderer) {
  const tCover& cover = renderer.program.Cover;
  ApplySettings(renderer, {ProportionBarFor(cover.SizeX), ProportionBarFor(cover.SizeY),
                           ProportionBarFor(cover.SizeZ)});
}

}  // namespace qe
