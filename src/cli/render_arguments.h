#pragma once
// The command line of "quirelle render".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/main_picture_options.h"
#include "codecs/picture_file.h"
#include "render/rng.h"

namespace qe {

inline constexpr const char* kRenderUsage =
    "COVER.qe -o OUT [--size WxH] [--hq 8|16|32|64] [--seed N] [--time MS] [--stencil-fix] "
    "[--floor-v2] [--cover IMG] [--root IMG] [--background IMG] [--table IMG]";

inline constexpr int kSmallestSide = 16;
inline constexpr int kLargestSide = 8192;

struct PictureSize {
  int Width = 0;
  int Height = 0;
};

struct RenderArguments {
  std::string Cover;
  std::string Output;
  PictureType Type = PictureType::Png;
  std::optional<PictureSize> Size;  // the cover's background picture size when not given
  int Passes = 0;                   // 0: one normal frame
  std::uint32_t Seed = UniformRandom::kDefaultSeed;
  std::uint32_t TimeMs = 0;
  bool StencilFix = false;
  bool FloorV2 = false;
  MainPictureFiles Pictures;  // used in place of the cover's own main pictures
};

// Reads the arguments after "render". Returns why they are refused, or an empty text.
std::string ParseRenderArguments(const std::vector<std::string>& args, RenderArguments& out);

// Both sides within 16 ... 8192.
bool SizeAllowed(const PictureSize& size);

}  // namespace qe
