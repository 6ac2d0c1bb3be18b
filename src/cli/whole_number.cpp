/*
 * Accepts only plain decimal digits up to max, returning nothing for empty text, signs, spaces, or
 * values beyond max or 64 bits.
 */
#include "cli/whole_number.h"

#include <charconv>

namespace qe {

std::optional<std::uint64_t> ParseWhole(const std::string& text, std::uint64_t max) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

}  // namespace qe
