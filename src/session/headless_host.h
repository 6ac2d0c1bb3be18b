#pragma once
// The host of the command line: no windows, message boxes go to stderr, the clock can be frozen.

#include <optional>

#include "app/null_host.h"

namespace qe {

class HeadlessHost : public NullHost {
 public:
  void MessageBox(const std::string& text) override;
  void RequestQuit() override { quitRequested_ = true; }
  std::uint32_t Ticks() override { return frozen_ ? *frozen_ : NullHost::Ticks(); }

  // Every tick-driven value then reads this fixed time, so renders repeat exactly.
  void FreezeTicks(std::uint32_t ms) { frozen_ = ms; }
  bool QuitRequested() const { return quitRequested_; }
  int MessageCount() const { return messages_; }

 private:
  bool quitRequested_ = false;
  int messages_ = 0;
  std::optional<std::uint32_t> frozen_;
};

}  // namespace qe
