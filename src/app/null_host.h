#pragma once
// A host without windows: every request is accepted and nothing is shown. The clock runs from
// the host's creation; the screen is as large as the largest picture the program renders.

#include <chrono>

#include "app/host.h"

namespace qe {

class NullHost : public Host {
 public:
  void MessageBox(const std::string&) override {}
  // As the windows do, so a host that records message boxes sees load failures among them.
  void LoadFailed(const LoadFailure& failure) override { MessageBox(failure.Message); }
  void RequestQuit() override {}
  std::uint32_t Ticks() override {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  ScreenSize Screen() override { return {8192, 8192}; }

  void SetTitle(const std::string&) override {}
  void SwapBuffers() override {}
  void Invalidate() override {}
  void WindowGeometryChanged() override {}
  void AutosizeOutputWindow() override {}
  void FrameEnded() override {}

  void ShowProgress(int, const std::string&) override {}
  void StepProgress(int) override {}
  void HideProgress() override {}
  void ShowLowFrameRateWindow() override {}

  void LogLine(const std::string&) override {}
  void CoverToControls() override {}
  void ItemListRefreshed() override {}
  void ItemAdded(int) override {}
  void ItemRenamed(int) override {}
  void ItemSelected(int) override {}
  void EditItemChanged() override {}
  void HideEditItemWindow() override {}
  void RotationStopped() override {}
  void HiddenChecksShown() override {}
  void ZoomTrackBarsChanged(int) override {}
  void HighQualityStarting() override {}
  void HighQualityProgress(int) override {}

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace qe
