/*
 * Draws the high-quality picture as n passes, each starting from the frame's base matrix with its
 * own random jitter. After each pass the colour buffer is loaded or added into the accumulation
 * sums and progress is reported; at the end the sums are averaged, the time is logged and the
 * picture is marked done.
 */
#include "render/high_quality.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/program.h"
#include "app/show_status.h"
#include "engine/scene.h"
#include "render/background.h"
#include "render/camera.h"
#include "render/renderer.h"
#include "render/status_text.h"

namespace qe {

namespace {

// The displacement of one pass: sub-pixel shift, a percent of scale, a tenth of a degree of
// turn about each axis. It moves the whole scene but not the background picture.
void Jitter(UniformRandom& random) {
  double r[8];
  // Each pass takes eight numbers from the generator, in a fixed order.
  for (double& value : r) value = random.Next();
  glTranslated(0.001 * r[0], 0.001 * r[1], 0.001 * r[2]);
  // The difference of two draws makes the scale change either way around 1.
  const double scale = 1 + r[3] / 100 - r[4] / 100;
  glScaled(scale, scale, scale);
  glRotated(r[5] / 10, 1, 0, 0);
  glRotated(r[6] / 10, 0, 1, 0);
  glRotated(r[7] / 10, 0, 0, 1);
}

}  // namespace

int HighQualityPassCount(int qualityPasses) {
  // For example, 0 gives 1 and 100 gives 64.
  return std::clamp(qualityPasses, 1, static_cast<int>(kMostAccumulatedPasses));
}

void RenderHighQuality(Renderer& renderer) {
  Program& program = renderer.program;
  tGLScene& scene = renderer.scene;
  const int n = HighQualityPassCount(program.Cover.QualityPasses);

  ShowStatus(renderer.program, "HQ");
  const auto start = std::chrono::steady_clock::now();
  program.LogEvent("High Quality (HQ) rendering in progress...");
  program.LogEvent("Number of layers = " + std::to_string(n));

  renderer.Pass.PassCount = n;
  renderer.Accumulation.BeginPasses(renderer.program.ClientWidth, renderer.program.ClientHeight);
  for (int k = 1; k <= n; ++k) {
    renderer.Pass.PassNumber = k;
    // Later passes clear what the previous pass drew; the first pass draws onto the buffers as
    // BeginPasses leaves them.
    if (k > 1) scene.ClearBuffers();
    // Pop then push returns the modelview to the base the caller pushed and saves it again, so no
    // pass inherits the previous pass's transform.
    glPopMatrix();
    glPushMatrix();
    scene.SetDepthWrite(false);
    DrawBackgroundPicture(renderer);
    scene.SetDepthWrite(true);
    CameraTransform(renderer);
    // The jitter has its own push so that it moves only the scene. The two pops return to the
    // base, and the push after them leaves the stack as deep as on entry.
    glPushMatrix();
    Jitter(renderer.Random);
    renderer.DrawSceneFunction(renderer);
    glPopMatrix();
    glPopMatrix();
    glPushMatrix();

    // The first pass loads the sums and each later pass adds to them.
    if (k == 1) {
      renderer.Accumulation.Load(renderer.program.ClientWidth, renderer.program.ClientHeight);
    } else {
      renderer.Accumulation.Add(renderer.program.ClientWidth, renderer.program.ClientHeight);
    }

    const int percent = HighQualityPercent(k, n);
    renderer.program.host.HighQualityProgress(percent);
    ShowStatus(renderer.program, HighQualityProgressStatus(percent));
  }
  // Zero is outside 1 ... n, so code that checks for a pass, such as the reflection and shadow
  // fan, treats later drawing as normal.
  renderer.Pass.PassNumber = 0;
  renderer.Accumulation.Return();

  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  program.LogEvent(HighQualityCompletedLine(static_cast<std::uint64_t>(elapsed.count())));
  // With this set, DrawBackgroundPicture draws nothing for this cover.
  program.Cover.HighQualityDone = 1;
}

}  // namespace qe
