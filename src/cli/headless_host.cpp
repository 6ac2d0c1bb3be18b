/*
 * Messages are counted and written to stderr. Ticks gives the frozen time, or the milliseconds
 * since the host was built, truncated to 32 bits.
 */
#include "cli/headless_host.h"

#include <iostream>

namespace qe {

void HeadlessHost::MessageBox(const std::string& text) {
  ++messages_;
  std::cerr << text << '\n';
}

std::uint32_t HeadlessHost::Ticks() {
  if (frozen_) return *frozen_;
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace qe
