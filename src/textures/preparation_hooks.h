#pragma once
// What texture preparation asks of the frame that runs it (New and Open run it too). The hook may
// be empty.

#include <cstdint>
#include <functional>
#include <string>

namespace qe {

struct PreparationHooks {
  // The frame-rate measurement starts a new period at this tick, so the slow frame that prepared
  // a texture is not counted.
  std::function<void(std::uint32_t tick)> RestartFramePeriod;
};

}  // namespace qe
