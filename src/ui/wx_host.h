#pragma once
// The front-end contract carried out by the desktop's windows.

#include <chrono>
#include <optional>

#include "app/host.h"

namespace qe {

class TfrmGL;
class Tstatusform;

class WxHost : public Host {
 public:
  explicit WxHost(TfrmGL& frame) : frame_(frame) {}

  // Every tick-driven value then reads this fixed time, so frames repeat exactly.
  void FreezeTicks(std::uint32_t ms) { frozen_ = ms; }

  void MessageBox(const std::string& text) override;
  // The windows go on without what could not be read, after telling the user.
  void LoadFailed(const LoadFailure& failure) override { MessageBox(failure.Message); }
  void RequestQuit() override;
  std::uint32_t Ticks() override;
  ScreenSize Screen() override;

  void SetTitle(const std::string& text) override;
  void SwapBuffers() override;
  void Invalidate() override;
  void WindowGeometryChanged() override;
  void AutosizeOutputWindow() override;
  void FrameEnded() override;

  // A splash is made for each batch of loads and released after it.
  void ShowProgress(int max, const std::string& pictureFile) override;
  void StepProgress(int n) override;
  void HideProgress() override;
  // The splash of the batch under way; null between batches.
  Tstatusform* Splash() { return splash_; }
  void ShowLowFrameRateWindow() override;

  void LogLine(const std::string& line) override;
  void CoverToControls() override;
  void ItemListRefreshed() override;
  void ItemAdded(int n) override;
  void ItemRenamed(int i) override;
  void ItemSelected(int i) override;
  void EditItemChanged() override;
  void HideEditItemWindow() override;
  void RotationStopped() override;
  void HiddenChecksShown() override;
  void ZoomTrackBarsChanged(int position) override;
  void HighQualityStarting() override;
  void HighQualityProgress(int percent) override;

 private:
  TfrmGL& frame_;
  Tstatusform* splash_ = nullptr;
  std::optional<std::uint32_t> frozen_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace qe
