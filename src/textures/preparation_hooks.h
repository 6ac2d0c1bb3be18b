#pragma once
// What texture preparation asks of the main window whose frame (or New, or Open) runs it. Either
// hook may be empty; headless runs have no title line.

#include <cstdint>
#include <functional>
#include <string>

namespace qe {

struct PreparationHooks {
  // The main window's title line.
  std::function<void(const std::string& text)> ShowStatus;
  // The frame-rate measurement starts a new period at this tick, so the slow frame that prepared
  // a texture is not counted.
  std::function<void(std::uint32_t tick)> RestartFramePeriod;
};

}  // namespace qe
