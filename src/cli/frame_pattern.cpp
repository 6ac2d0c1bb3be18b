/*
 * Splits a pattern at its one integer field into the text before it, the text after it, the
 * field's width and its padding. It then writes a name for any number from those parts.
 */
#include "cli/frame_pattern.h"

#include <cctype>

namespace qe {

std::optional<FramePattern> ParseFramePattern(const std::string& text) {
  FramePattern pattern;
  bool field = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string& into = field ? pattern.After : pattern.Before;
    if (text[i] != '%') {
      into += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      into += '%';
      ++i;
      continue;
    }
    // A second field is refused, so a pattern names exactly one number.
    if (field) return std::nullopt;
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '0') {
      pattern.Zeros = true;
      ++j;
    }
    const std::size_t digits = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) != 0) ++j;
    // At most one width digit is allowed, so "%10d" is refused. "turn%03d.png" gives Before
    // "turn", Zeros set, Width 3 and After ".png".
    if (j - digits > 1 || j >= text.size() || text[j] != 'd') return std::nullopt;
    if (j > digits) pattern.Width = text[digits] - '0';
    field = true;
    i = j;
  }
  if (!field) return std::nullopt;
  return pattern;
}

std::string FrameName(const FramePattern& pattern, int number) {
  // Longer numbers are never cut: with width 3, 7 gives "007" but 1234 gives "1234".
  std::string digits = std::to_string(number);
  if (static_cast<int>(digits.size()) < pattern.Width)
    digits.insert(0, static_cast<std::size_t>(pattern.Width) - digits.size(),
                  pattern.Zeros ? '0' : ' ');
  std::string name = pattern.Before;
  name.append(digits).append(pattern.After);
  return name;
}

}  // namespace qe
