/*
 * Parses and formats the numbers of the Edit Item window's edits.
 */
#include "textures/edit_number.h"

#include <charconv>
#include <cmath>

#include "app/decimal.h"

namespace qe {

std::optional<float> ParseEditNumber(std::string_view text) {
  const std::optional<double> value = ParseDecimal(text);
  // The item's fields are single precision; a value beyond them is no number either.
  if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
  return static_cast<float>(*value);
}

std::string FormatEditNumber(double value) {
  char text[512];
  const auto [end, error] =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 4);
  if (error != std::errc()) return "0";
  std::string result(text, end);
  // 0.55 gives "0.5500" and then "0.55"; -3 gives "-3.0000", "-3." and then "-3"; -0.00001 ends as
  // "-0", which the return turns into "0".
  if (result.find('.') != std::string::npos) {
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
  }
  return result == "-0" ? std::string("0") : result;
}

}  // namespace qe
