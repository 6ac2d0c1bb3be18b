#pragma once
// File names numbered by a printf-style integer field: "turn%03d.png" names turn000.png,
// turn001.png ...

#include <optional>
#include <string>

namespace qe {

struct FramePattern {
  std::string Before;
  std::string After;
  int Width = 0;       // the field's least width
  bool Zeros = false;  // padded with zeros rather than spaces
};

// One field %d, %Nd or %0Nd (width at most 9), every other % written %%. Nothing otherwise.
std::optional<FramePattern> ParseFramePattern(const std::string& text);

std::string FrameName(const FramePattern& pattern, int number);

}  // namespace qe
