/*
 * Reads a decimal typed by the user: blanks and tabs at both ends are dropped, one leading plus is
 * allowed, and from_chars must take every remaining character.
 */
#include "app/decimal.h"

#include <charconv>
#include <cmath>

namespace qe {

std::optional<double> ParseDecimal(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign only.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-1" would reach from_chars as "-1" and pass.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan"; isfinite turns them away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace qe
