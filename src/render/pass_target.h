#pragma once
// The off-screen buffers the passes of a high-quality picture are drawn into: colour without
// alpha planes, depth and stencil, of the client area's size. The window's own buffer only
// receives the finished average, so window and headless rendering draw their passes into
// buffers of the same kind.

namespace qe {

class PassTarget {
 public:
  PassTarget() = default;
  // Deletes its GL objects on the context current at the time.
  ~PassTarget();
  PassTarget(const PassTarget&) = delete;
  PassTarget& operator=(const PassTarget&) = delete;

  // Remembers the framebuffers bound now, binds the pass buffers for drawing and reading and
  // clears them with the current clear colour, depth and stencil. False, with nothing changed,
  // when the driver can't make them.
  bool Begin(int width, int height);
  // Binds the buffers again as the last Begin left them, without clearing: false, with nothing
  // changed, when there are none of this size.
  bool Resume(int width, int height);
  // Binds back what was bound before Begin; nothing when Begin did not bind.
  void End();

 private:
  bool Make(int width, int height);
  void Release();

  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depthStencil_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool bound_ = false;
  int previousRead_ = 0;
  int previousDraw_ = 0;
};

}  // namespace qe
