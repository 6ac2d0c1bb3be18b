#pragma once
// The host of the command line: messages go to stderr, the clock can be frozen.

#include <chrono>
#include <optional>

#include "app/host.h"

namespace qe {

class HeadlessHost : public Host {
 public:
  void MessageBox(const std::string& text) override;
  void RequestQuit() override { quitRequested_ = true; }
  void SetTitle(const std::string&) override {}
  std::uint32_t Ticks() override;
  ScreenSize Screen() override { return {8192, 8192}; }
  void ShowProgress(int, const std::string&) override {}
  void StepProgress(int) override {}
  void HideProgress() override {}

  // Every tick-driven value then reads this fixed time, so renders repeat exactly.
  void FreezeTicks(std::uint32_t ms) { frozen_ = ms; }
  bool QuitRequested() const { return quitRequested_; }
  int MessageCount() const { return messages_; }

 private:
  bool quitRequested_ = false;
  int messages_ = 0;
  std::optional<std::uint32_t> frozen_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace qe
