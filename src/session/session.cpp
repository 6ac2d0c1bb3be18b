/*
 * Builds a session's parts in order (scene, renderer, then the cover texture work, which registers
 * itself as Program::Pictures) and points the renderer's texture requests back at the serve
 * functions. Start-up comes in two halves: BeginRun logs and reads the configuration without GL,
 * and FinishStartup, with a context current, seeds the random source, loads the defaults and
 * restarts the frame timing. StartWithoutDrawing runs only the first half and hands back a
 * file-only picture worker instead.
 */
#include "session/session.h"

#include <GL/gl.h>

#include "app/program.h"
#include "render/camera.h"
#include "textures/texture_requests.h"

namespace qe {

namespace {

// Preparing a texture makes a slow frame, which the frame-rate measurement leaves out.
PreparationHooks RestartFramePeriod(Renderer& renderer) {
  PreparationHooks hooks;
  // The lambda holds the renderer by reference, so it must not outlive it; in a Session, textures_
  // comes after renderer_ and is destroyed first.
  hooks.RestartFramePeriod = [&renderer](std::uint32_t tick) {
    renderer.FrameRate.PeriodStart = tick;
  };
  return hooks;
}

}  // namespace

// The initialiser order follows the member order: renderer_ needs scene_, and textures_ needs a
// hook bound to renderer_.
Session::Session(Program& program)
    : program_(program),
      scene_(program),
      renderer_(program, scene_),
      textures_(program, scene_, RestartFramePeriod(renderer_)) {
  // Both requests capture this; Session cannot be copied, so the pointer stays the object's own.
  renderer_.Requests.ServeTextureReloadRequest = [this] {
    ServeTextureReloadRequest(program_, scene_);
  };
  renderer_.Requests.ServeApplyPending = [this] {
    ServeApplyPending(program_, scene_, RestartFramePeriod(renderer_));
  };
}

namespace {

void BeginRun(Program& program) {
  program.Log.CreateLogFile();
  program.LogEvent("");
  program.LogEvent("");
  program.LogEvent("Quirelle(" QUIRELLE_VERSION ") :: OpenGL ");
  program.LogEvent("Loading...");
  program.LogEvent("Setting pixel format");
  program.Config = ReadConfiguration(program.AppPath + "quirelle.cfg", program.Log);
}

}  // namespace

std::unique_ptr<CoverPictures> StartWithoutDrawing(Program& program, SessionSize client) {
  BeginRun(program);
  // A drawing run takes the same client size, so the file-only run gets the same sizes.
  program.Window = {client.Width, client.Height, 0, 0};
  program.ClientWidth = client.Width;
  program.ClientHeight = client.Height;
  // The returned CoverFiles is Program::Pictures for as long as it lives.
  return std::make_unique<CoverFiles>(program);
}

void Session::BeginStartup() {
  BeginRun(program_);
}

void Session::FinishStartup(SessionSize client, std::uint32_t seed) {
  glClearColor(1, 1, 1, 1);
  renderer_.Random.Seed(seed);
  // The rotation inside draws from renderer_.Random, so the seed has to be set before this call.
  LoadStartupResources(renderer_, selectBuffer_);

  // Every frame counter starts from the same tick, so the first frame-rate period and the first
  // auto-turn step are measured from now.
  const std::uint32_t now = program_.host.Ticks();
  renderer_.FrameRate.FrameCount = 0;
  renderer_.FrameRate.PeriodStart = now;
  renderer_.AutoTurn.LastFrameTick = now;
  program_.Window = {client.Width, client.Height, 0, 0};

  // The first resize of the client area.
  program_.ClientWidth = client.Width;
  program_.ClientHeight = client.Height;
  // The client size is stored before FormResize, which builds the projection for it.
  FormResize(renderer_);
}

}  // namespace qe
