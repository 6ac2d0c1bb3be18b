#pragma once
// What a frame asks of the window around it. The desktop front end fills these in; headless
// rendering leaves them empty, and an empty hook does nothing.

#include <functional>

namespace qe {

struct FrameHooks {
  // A high-quality picture is about to be made: the window selects the Camera tool's button and
  // hides the tool windows that overlap the main window.
  std::function<void()> HighQualityStarting;
  // The drawn frame goes to the screen.
  std::function<void()> SwapBuffers;
  // Asks for the next paint (continuous redraw).
  std::function<void()> Invalidate;
  // The low frame-rate window.
  std::function<void()> ShowLowFrameRateWindow;
  // The Render tab's progress bar, 0 ... 100.
  std::function<void(int percent)> HighQualityProgress;
  // Handlers of the requests served after drawing, each run only while its request is set. The
  // automatic window size is cleared by the frame after its handler (headless it is only
  // cleared); the other two handlers clear their own requests, also when they fail.
  std::function<void()> AutosizeOutputWindow;
  std::function<void()> ServeTextureReloadRequest;  // a new main picture
  std::function<void()> ServeApplyPending;          // an edited item
  // The last steps of a frame: the Edit Item window's copy of the proportions and the View
  // Control window's hover caption.
  std::function<void()> FrameEnded;
};

}  // namespace qe
