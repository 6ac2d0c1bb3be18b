#pragma once
// How the desktop starts: the program folder, the cover from the command line, and what tests
// hold still.

#include <cstdint>
#include <optional>
#include <string>

#include "render/rng.h"

namespace qe {

struct DesktopOptions {
  std::string ProgramFolder;         // resolved, with a trailing '/'
  std::optional<std::string> Cover;  // the command line's cover argument
  // Where the .qe file type is registered for the running executable at start; nothing is
  // registered while it is empty (windows made by tests).
  std::string DataFolder;
  std::string ExecutablePath;
  // The clock stands at this time, so the light and the rotation repeat.
  std::optional<std::uint32_t> FrozenTicks;
  std::uint32_t Seed = UniformRandom::kDefaultSeed;  // rotation control points and jitter
  int ClientWidth = 1024;                            // until a cover gives the window its own size
  int ClientHeight = 768;
};

}  // namespace qe
