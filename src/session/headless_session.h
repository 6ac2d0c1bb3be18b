#pragma once
// Start-up without a window, for the command line, the benchmarks and the tests: the session on
// an off-screen GL context of a chosen size that it makes itself.

#include <cstdint>
#include <memory>

#include "engine/egl_context.h"
#include "session/session.h"

namespace qe {

struct HeadlessOptions {
  int Width = 1024;
  int Height = 768;
  std::uint32_t Seed = UniformRandom::kDefaultSeed;  // rotation control points and jitter
};

class HeadlessSession {
 public:
  // The session's start-up around an off-screen context of the given size. Throws Error when no
  // GL context can be had.
  static std::unique_ptr<HeadlessSession> Start(Program& program, const HeadlessOptions& options);

  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  HeadlessContext& Context() { return *context_; }
  Session& session() { return *session_; }
  tGLScene& Scene() { return session_->Scene(); }
  Renderer& Frame() { return session_->Frame(); }

 private:
  HeadlessSession() = default;

  // The context is declared first so that it is destroyed last: the scene releases its GL
  // objects while the context still exists.
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<Session> session_;
};

}  // namespace qe
