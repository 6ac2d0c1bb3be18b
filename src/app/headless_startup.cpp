/*
 * Builds a HeadlessSession in the desktop program's start-up order: scene, log and configuration,
 * off-screen context, renderer with its seeded random source, start-up resources, then the first
 * resize. The session owns the context, scene and renderer, so what Frame() returns lives as long
 * as the session.
 */
#include "app/headless_startup.h"

#include <GL/gl.h>

#include "app/program.h"
#include "render/camera.h"

namespace qe {

std::unique_ptr<HeadlessSession> HeadlessSession::Start(Program& program,
                                                        const HeadlessOptions& options,
                                                        std::string& error) {
  std::unique_ptr<HeadlessSession> session(new HeadlessSession());
  // The scene exists before any context, as in the desktop program.
  session->scene_ = std::make_unique<tGLScene>(program.host, program.AppPath);

  // The log exists before the first LogEvent, so its header comes before these lines.
  program.Log.CreateLogFile();
  program.LogEvent("");
  program.LogEvent("");
  program.LogEvent("Quirelle(" QUIRELLE_VERSION ") :: OpenGL ");
  program.LogEvent("Loading...");
  program.LogEvent("Setting pixel format");
  program.Config = ReadConfiguration(program.AppPath + "quirelle.cfg", program.Log);

  session->context_ = HeadlessContext::Create(options.Width, options.Height, error);
  // The scene made above is destroyed with the session.
  if (!session->context_) return nullptr;
  glClearColor(1, 1, 1, 1);

  session->renderer_ = std::make_unique<Renderer>(program, *session->scene_);
  Renderer& renderer = *session->renderer_;
  renderer.Random.Seed(options.Seed);
  StartupHooks hooks;
  hooks.ResetRandomRotation = [&renderer] {
    renderer.Rotation = RandomRotation::Start(renderer.Random);
  };
  hooks.ResetFrameRate = [&renderer] { renderer.FrameRate.PreviousFrameRate = 0; };
  LoadStartupResources(program, *session->scene_, session->selectBuffer_, hooks);

  // One tick starts both the frame-rate period and the auto-turn clock.
  const std::uint32_t now = program.host.Ticks();
  renderer.FrameRate.FrameCount = 0;
  renderer.FrameRate.PeriodStart = now;
  renderer.AutoTurn.LastFrameTick = now;
  program.Window = {options.Width, options.Height, 0, 0};

  // The first resize of the client area.
  renderer.ClientWidth = options.Width;
  renderer.ClientHeight = options.Height;
  // Needs ClientWidth and ClientHeight set first.
  FormResize(renderer);
  return session;
}

}  // namespace qe
