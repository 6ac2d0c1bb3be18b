#pragma once
// Start-up without a window, for the command line and for tests: the start of the main window's
// creation that does not concern windows, with an off-screen GL context of a chosen size.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/startup_resources.h"
#include "engine/egl_context.h"
#include "engine/scene.h"
#include "render/renderer.h"
#include "render/rng.h"

namespace qe {

struct Program;

struct HeadlessOptions {
  int Width = 1024;
  int Height = 768;
  std::uint32_t Seed = UniformRandom::kDefaultSeed;  // rotation control points and jitter
};

class HeadlessSession {
 public:
  // Creates the log file and writes the start-up lines, reads quirelle.cfg, creates the context,
  // loads the default pictures and models, and sets the projection for the client size. Returns
  // null with error set when no GL context can be had.
  static std::unique_ptr<HeadlessSession> Start(Program& program, const HeadlessOptions& options,
                                                std::string& error);

  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  HeadlessContext& Context() { return *context_; }
  tGLScene& Scene() { return *scene_; }
  Renderer& Frame() { return *renderer_; }

 private:
  HeadlessSession() = default;

  // Declared in the order of construction; the scene releases its GL objects while the context
  // still exists.
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<tGLScene> scene_;
  std::unique_ptr<Renderer> renderer_;
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer_{};
};

}  // namespace qe
