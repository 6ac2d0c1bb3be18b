#pragma once
// The host of the command line: no windows, message boxes go to stderr in the command line's
// form, the clock can be frozen.

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/null_host.h"

namespace qe {

class HeadlessHost : public NullHost {
 public:
  // The command whose work this is, for the messages' prefix "quirelle COMMAND: ".
  explicit HeadlessHost(std::string command) : command_(std::move(command)) {}

  // "No access to log file..." once per run, not once per line.
  void MessageBox(const std::string& text) override;
  // Each unreadable file once, "Can't read <file>: <why>", unless the command reports them.
  void LoadFailed(const LoadFailure& failure) override;
  std::uint32_t Ticks() override { return frozen_ ? *frozen_ : NullHost::Ticks(); }

  // Every tick-driven value then reads this fixed time, so renders repeat exactly.
  void FreezeTicks(std::uint32_t ms) { frozen_ = ms; }
  // The command lists the files its work could not do without itself, at the end.
  void LeaveLoadFailuresToCommand() { quietLoadFailures_ = true; }

 private:
  std::string command_;
  bool quietLoadFailures_ = false;
  std::set<std::string> reportedFiles_;
  std::set<std::string> shownTexts_;
  std::optional<std::uint32_t> frozen_;
};

}  // namespace qe
