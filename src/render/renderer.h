#pragma once
// Everything a frame needs: the program state, the scene, the rendering settings and the state
// the drawing passes share. The window and the headless renderer each own one.

#include <cstdint>

#include "render/render_settings.h"

namespace qe {

struct Program;
class tGLScene;

// State shared between the frame, the scene passes and picking; it persists between frames.
struct PassState {
  bool ReflectionPass = false;  // the mirrored object is being drawn
  bool LoadItemNames = false;   // pick names are loaded (final object pass of a selection frame)
  bool PickPass = false;        // a selection frame is being drawn
  int PassNumber = 0;           // high-quality pass 1 ... PassCount, 0 outside
  int PassCount = 0;
  std::uint32_t HandleClock = 0;  // tick the selection handles animate from
  double CutPlanes[4][4] = {{1, 0, 0, 0}, {-1, 0, 0, 0}, {0, 1, 0, 0}, {0, -1, 0, 0}};
};

struct Renderer {
  Renderer(Program& program, tGLScene& scene) : program(program), scene(scene) {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Program& program;
  tGLScene& scene;
  RenderSettings Settings;
  PassState Pass;
  int ClientWidth = 1024;
  int ClientHeight = 768;
};

}  // namespace qe
