/*
 * Forwards to the host and remembers whether a display is shown, so Step does nothing when none
 * is.
 */
#include "app/loading_progress.h"

#include "app/host.h"

namespace qe {

void LoadingProgress::Show(int max, const std::string& pictureFile) {
  host_.ShowProgress(max, pictureFile);
  active_ = true;
}

void LoadingProgress::Step(int n) {
  if (active_) host_.StepProgress(n);
}

void LoadingProgress::Hide() {
  active_ = false;
  host_.HideProgress();
}

}  // namespace qe
