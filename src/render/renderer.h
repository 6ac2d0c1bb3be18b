#pragma once
// Everything a frame needs: the program state, the scene, the rendering settings and the state
// the drawing passes share. The window and the headless renderer each own one.

#include <cstdint>
#include <functional>

#include "render/accumulation.h"
#include "render/auto_rotation.h"
#include "render/draw_scene.h"
#include "render/frame_rate.h"
#include "render/random_rotation.h"
#include "render/render_settings.h"
#include "render/rng.h"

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

// The requests of the tool windows that need texture preparation, which lies above the frame:
// the session fills these in. Each handler clears its own request, also when it fails; an empty
// one leaves the request set.
struct FrameRequestServers {
  std::function<void()> ServeTextureReloadRequest;  // a new main picture
  std::function<void()> ServeApplyPending;          // an edited item
};

struct Renderer {
  Renderer(Program& state, tGLScene& drawnScene) : program(state), scene(drawnScene) {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Program& program;
  tGLScene& scene;
  RenderSettings Settings;
  PassState Pass;

  // The frame's own state, kept from one frame to the next.
  UniformRandom Random;      // rotation control points and high-quality jitter
  RandomRotation Rotation;   // the random rotation's curve
  AutoRotation AutoTurn;     // LastFrameTick
  FrameRateMeter FrameRate;  // frame counting and the low frame-rate warning
  AccumulationBuffer Accumulation;
  FrameRequestServers Requests;
  // Everything inside the camera transform; tests put their own drawing here.
  std::function<void(Renderer&)> DrawSceneFunction = DrawScene;
};

}  // namespace qe
