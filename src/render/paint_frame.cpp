/*
 * Draws one main-window frame and then does the work that follows it. PaintFrame sets the
 * modelview and clears, unless a finished high-quality picture stands. It then draws the
 * background and camera, steps the random rotation, and sets the frame state and light. Next it
 * either makes the pending high-quality picture or calls DrawSceneFunction. Afterwards it resets
 * GL state, puts back a finished picture, swaps, updates the auto turn and frame rate, and serves
 * the flags the tool windows set.
 */
#include "render/paint_frame.h"

#include <GL/gl.h>

#include <cmath>

#include "app/program.h"
#include "app/show_status.h"
#include "engine/scene.h"
#include "render/apply_settings.h"
#include "render/background.h"
#include "render/camera.h"
#include "render/high_quality.h"
#include "render/renderer.h"
#include "render/status_text.h"

namespace qe {

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

void SetClearColour(TColor colour) {
  // A Windows colour value: red in the low byte.
  const auto channel = [colour](int shift) {
    // For example, colour 0x804020 gives red 0x20 / 255 ≈ 0.125, green 0x40 / 255 ≈ 0.25 and blue
    // 0x80 / 255 ≈ 0.5.
    return static_cast<GLfloat>((colour >> shift) & 0xFF) / 255;
  };
  glClearColor(channel(0), channel(8), channel(16), 1);
}

void SetFrameState(Renderer& renderer) {
  const RenderSettings& s = renderer.Settings;
  // AlphaLevel 100 gives alpha 1 and leaves blending off. A level of 50 gives 0.5 and turns
  // blending on.
  const double alpha = static_cast<double>(s.AlphaLevel) / 100;
  glColor4d(1, 1, 1, alpha);
  s.CullFace ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  alpha != 1 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  renderer.scene.SetLighting(s.Light);
  ApplyPolygonMode(s.PolygonMode);
  renderer.scene.SetBlendFunc(s.BlendSource, s.BlendDestination);
}

// The light circles (-6, 0.3, -8) of the object's frame once every 2 pi / 3 seconds.
void PlaceLight(Renderer& renderer, std::uint32_t tick) {
  // Worked in long double from the tick count. At tick 0, cos 0 = 1 gives x = 2 - 6 = -4 and sin 0
  // gives y = 0.3, so the light starts at (-4, 0.3, -8).
  const long double s = static_cast<long double>(tick) / 1000;
  renderer.scene.SetLightPosition(static_cast<float>(2 * std::cos(3 * s) - 6),
                                  static_cast<float>(2 * std::sin(3 * s) + 0.3L), -8);
}

void ResetFrameState(Renderer& renderer) {
  // Undoes what the scene may have left on: cut planes, wireframe modes, other blend functions,
  // culling and sphere mapping. This way the next drawing starts from one known state.
  for (const GLenum plane : {GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2}) glDisable(plane);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  renderer.scene.SetSphereMap(false);
  renderer.scene.SetTexturing(true);
}

void CountFrame(Renderer& renderer, std::uint32_t now) {
  Program& program = renderer.program;
  const FrameRateMeter::Outcome outcome =
      renderer.FrameRate.CountFrame(now, program.Cover.HighQuality != 0, program.LowFpsWarned);
  if (outcome.ShowRate) ShowStatus(renderer.program, FrameRateStatus(renderer.FrameRate.FrameRate));
  if (outcome.WarnLowRate) {
    LogLowFrameRateWarning(program.Log);
    program.host.ShowLowFrameRateWindow();
    // Remembered in the program, and passed back to the meter on every later frame.
    program.LowFpsWarned = true;
  }
}

void ServeRequests(Renderer& renderer) {
  RequestFlags& flags = renderer.program.Flags;
  const FrameRequestServers& servers = renderer.Requests;
  // The projection flag is cleared whether or not it was set.
  if (flags.ProjectionDirty) FormResize(renderer);
  flags.ProjectionDirty = false;
  if (flags.AutosizeRequest) {
    renderer.program.host.AutosizeOutputWindow();
    flags.AutosizeRequest = false;
  }
  if (flags.TextureReloadRequest) Run(servers.ServeTextureReloadRequest);
  if (flags.ApplyPending) Run(servers.ServeApplyPending);
}

}  // namespace

void PaintFrame(Renderer& renderer) {
  Program& program = renderer.program;
  tGLScene& scene = renderer.scene;
  tCover& cover = program.Cover;
  // Returns before any GL call, so while a cover opens nothing is cleared, swapped or served.
  if (program.OpeningCover) return;

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -9);

  // Pending means a high-quality picture is asked for and not yet made. Forcing the Camera tool
  // keeps the selection drawing out of it, because DrawHandles skips the selection under that
  // tool.
  const bool pending = cover.HighQuality && !cover.HighQualityDone;
  if (pending) {
    program.Tool = ToolMode::Camera;
    program.host.HighQualityStarting();
  }

  SetClearColour(cover.BackColor);
  scene.ClearMode = renderer.Settings.StencilFloor ? 0 : 1;
  // With a finished picture the buffers are not cleared, because that picture is drawn again after
  // the scene.
  if (!(cover.HighQuality && cover.HighQualityDone)) scene.ClearBuffers();

  // No picking while a high-quality picture is on, pending or finished.
  if (cover.HighQuality) renderer.Pass.PickPass = false;
  if (renderer.Pass.PickPass) glLoadName(0);

  glPushMatrix();
  DrawBackgroundPicture(renderer);
  CameraTransform(renderer);

  // The new angles show from the next frame on.
  renderer.Rotation.Advance(renderer.Random);
  // The curve advances every frame. Only with free running and random rotation both set does it
  // take over the view's yaw and pitch.
  if (program.View.FreeRunning && renderer.Settings.RandomRotation) {
    program.View.Yaw = renderer.Rotation.Yaw();
    program.View.Pitch = renderer.Rotation.Pitch();
  }

  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  SetFrameState(renderer);
  PlaceLight(renderer, program.host.Ticks());

  if (pending) RenderHighQuality(renderer);
  // In high-quality mode the scene is never drawn directly: a pending frame makes the picture, a
  // finished one shows it.
  if (!cover.HighQuality) renderer.DrawSceneFunction(renderer);

  glPopMatrix();
  ResetFrameState(renderer);

  // A finished high-quality picture is put back every frame, so it survives buffer swaps.
  if (cover.HighQuality && cover.HighQualityDone && !pending)
    renderer.Accumulation.DrawPicture(renderer.program.ClientWidth, renderer.program.ClientHeight);
  program.host.SwapBuffers();

  const std::uint32_t now = program.host.Ticks();
  // Spin only turns the view when it is free running and Rotation is set.
  renderer.AutoTurn.EndFrame(program.View.Spin, program.View.SpinSpeed,
                             program.View.FreeRunning && renderer.Settings.Rotation, now);
  program.host.Invalidate();
  CountFrame(renderer, program.host.Ticks());

  ServeRequests(renderer);
  program.host.FrameEnded();
}

}  // namespace qe
