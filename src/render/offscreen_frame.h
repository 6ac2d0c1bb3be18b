#pragma once
// A window's frame drawn off-screen and then copied onto the window. Drivers rasterise window
// surfaces and framebuffer objects with different rules at polygon edges (llvmpipe draws window
// surfaces upside down), so the window draws into a buffer of the kind headless rendering draws
// into and shows the headless picture pixel for pixel.

#include "render/pass_target.h"

namespace qe {

class OffscreenFrame {
 public:
  // Binds a buffer of the client size (colour without alpha planes, depth and stencil), cleared,
  // for drawing and reading; false, with the window's buffer still bound, when the driver can't
  // make one.
  bool Begin(int width, int height);
  // Binds the last frame drawn again, uncleared, so its depth can be read; false when there is
  // none of this size.
  bool Resume(int width, int height);
  // Copies the drawn frame onto the framebuffer bound before Begin and binds that again;
  // nothing when Begin did not bind.
  void Present();
  // Binds back what was bound before Begin, without copying.
  void End();

 private:
  PassTarget target_;
  bool bound_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qe
