#include "render/background.h"

#include <GL/gl.h>

#include <algorithm>

#include "app/program.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"

namespace qe {

void DrawBackgroundPicture(Renderer& renderer) {
  const tCover& cover = renderer.program.Cover;
  if (!cover.DrawBackground || (cover.HighQuality && cover.HighQualityDone)) return;
  tGLScene& scene = renderer.scene;
  scene.SetLighting(false);
  // Opaque whatever colour the GL holds: in the first frame after start-up that is still the
  // half-transparent start colour, which would let the background colour through.
  glColor4f(1, 1, 1, 1);
  scene.BindTexture(kBackgroundSlot);
  const float aspect = static_cast<float>(std::max(renderer.program.ClientWidth, 0)) /
                       static_cast<float>(std::max(renderer.program.ClientHeight, 1));
  scene.DrawQuad(0, 0, 7 * aspect, 7, -10);
  scene.SetLighting(true);
}

}  // namespace qe
