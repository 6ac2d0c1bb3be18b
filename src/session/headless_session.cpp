#include "session/headless_session.h"

#include "app/program.h"
#include "render/renderer.h"

namespace qe {

std::unique_ptr<HeadlessSession> HeadlessSession::Start(Program& program,
                                                        const HeadlessOptions& options) {
  std::unique_ptr<HeadlessSession> headless(new HeadlessSession());
  headless->session_ = std::make_unique<Session>(program);
  headless->session_->BeginStartup();
  headless->context_ = HeadlessContext::Create(options.Width, options.Height);
  headless->session_->FinishStartup({options.Width, options.Height}, options.Seed);
  // The context's framebuffer is of the passes' own kind and only its colour is read afterwards.
  headless->session_->Frame().Accumulation.DrawPassesInBoundBuffer(true);
  return headless;
}

}  // namespace qe
