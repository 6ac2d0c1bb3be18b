#pragma once
// A running program on whatever GL context its front end made: the scene, the frame and the
// selection buffer, and the start-up that fills them. The desktop window makes its context
// between BeginStartup and FinishStartup (the pixel format needs the configuration); headless
// runs make an off-screen one there.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/scene.h"
#include "interaction/mouse_tools.h"
#include "render/renderer.h"
#include "render/rng.h"
#include "session/startup_resources.h"
#include "textures/cover_textures.h"

namespace qe {

struct Program;

struct SessionSize {
  int Width = 1024;  // the client area
  int Height = 768;
};

// The start of a run that draws nothing (a cover made and saved): the log file and its first
// start-up lines, quirelle.cfg, and the client size a drawing run would have; the picture work
// of New writes files without loading textures while the returned object lives. No GL context
// is made, so neither the default textures nor the models are loaded (nor logged).
std::unique_ptr<CoverPictures> StartWithoutDrawing(Program& program, SessionSize client = {});

class Session {
 public:
  // The scene exists before any context, as in the desktop program; nothing here needs GL. The
  // session does the picture work of New and Open (Program::Pictures) and serves the frame's
  // texture requests while it lives.
  explicit Session(Program& program);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Creates the log file, writes the first start-up lines and reads quirelle.cfg into the
  // program's configuration.
  void BeginStartup();
  // Needs the front end's GL context current: the clear colour, the default pictures and
  // models, the frame bookkeeping and the projection for the client size. The random source
  // takes seed first, so the rotation's control points repeat.
  void FinishStartup(SessionSize client, std::uint32_t seed = UniformRandom::kDefaultSeed);

  Program& program() { return program_; }
  tGLScene& Scene() { return scene_; }
  Renderer& Frame() { return renderer_; }
  std::span<std::uint32_t, kSelectBufferWords> SelectBuffer() { return selectBuffer_; }
  // The main window's mouse and keys, picking from the selection buffer.
  MouseTools& Tools() { return tools_; }

 private:
  Program& program_;
  tGLScene scene_;
  Renderer renderer_;
  CoverTextures textures_;
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer_{};
  MouseTools tools_{renderer_, selectBuffer_};
};

}  // namespace qe
